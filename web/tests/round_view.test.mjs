// The round view shows every value of a block at its step, found by accessible name: the published
// worked example, and under every rotation table and in both directions the test kit's DES written
// from FIPS 46-3 (fips_trace), which shares no code with the engine that the page runs.
import { test } from 'node:test';
import { fipsTrace, workedExample } from './support/native.mjs';
import { describeEachWay } from './support/page_ways.mjs';
import { expectRound, roundLink, workedExampleSteps } from './support/round_view.mjs';

const example = workedExample();

// key and input in hexadecimal, the rules of the rotation table, the direction.
const cases = [
  { title: 'the published worked example', key: example.get('KEY'), input: example.get('PLAIN') },
  { title: 'the worked example under the reversed table', key: '133457799BBCDFF1', input: '0123456789ABCDEF', rules: 'reverse' },
  { title: 'a key and block under the swapped table', key: '3B3898371520F75E', input: '922FB510C71F436E', rules: 'swap' },
  { title: 'a key and block under reverse and swap', key: 'A1B2C3D4E5F60718', input: '00FF00FF12345678', rules: 'reverse,swap' },
  { title: 'deciphering the worked example', key: '133457799BBCDFF1', input: '85E813540F0AB405', decrypt: true },
  { title: 'deciphering under the reversed table', key: '0E329232EA6D0D73', input: '8787878787878787', rules: 'reverse', decrypt: true },
];

function stepsOf(testCase) {
  if (testCase.title === 'the published worked example') return workedExampleSteps(example);
  return fipsTrace(testCase.key, testCase.input, testCase);
}

describeEachWay('the round view', ({ open }) => {
  for (const testCase of cases) {
    test(`${testCase.title}: every value at its step, stepping with the arrow keys`, async () => {
      const steps = stepsOf(testCase);
      await open(roundLink({ ...testCase, round: 0 }), async (page) => {
        await expectRound(page, steps, 0, testCase);
        for (let round = 1; round <= 17; ++round) {
          await page.keyboard.press('ArrowRight');
          await expectRound(page, steps, round, testCase);
        }
        await page.keyboard.press('ArrowRight');
        await expectRound(page, steps, 17, testCase);
        for (const round of [16, 15]) {
          await page.keyboard.press('ArrowLeft');
          await expectRound(page, steps, round, testCase);
        }
        await page.keyboard.press('Home');
        await expectRound(page, steps, 0, testCase);
        await page.keyboard.press('End');
        await expectRound(page, steps, 17, testCase);
      });
    });
  }
});
