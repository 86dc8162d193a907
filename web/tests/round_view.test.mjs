// The round view shows every value of a block at its step, found by accessible name: the published
// worked example, and under every rotation table and in both directions the test kit's DES written
// from FIPS 46-3 (fips_trace), which shares no code with the engine that the page runs.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { eventually } from './support/guarded_page.mjs';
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

// Every way of leaving the play stops it, and the play button then offers to play again.
const playStoppers = [
  ['Forward', (page) => page.getByRole('button', { name: '下一步', exact: true }).click()],
  ['Back', (page) => page.getByRole('button', { name: '上一步', exact: true }).click()],
  ['First', (page) => page.getByRole('button', { name: '开始', exact: true }).click()],
  ['Last', (page) => page.getByRole('button', { name: '结束', exact: true }).click()],
  ['the slider', (page) => page.getByRole('slider', { name: '轮' }).fill('9')],
  ['a bad key', (page) => page.getByRole('textbox', { name: '密钥（十六进制）' }).fill('133457799BBCDFFX')],
];

describeEachWay('the round view\'s play button', ({ open }) => {
  for (const [way, stopPlay] of playStoppers) {
    test(`Play turns to Pause, and back to Play after ${way}`, async () => {
      await open(roundLink({ key: '133457799BBCDFF1', input: '0123456789ABCDEF', round: 0 }), async (page) => {
        const play = page.locator('button.play');
        await play.click();
        await eventually(async () => assert.equal(await play.textContent(), '暂停'));
        await stopPlay(page);
        await eventually(async () => assert.equal(await play.textContent(), '播放'));
      });
    });
  }
});
