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
  ['the slider', (page) => page.getByRole('slider', { name: '步' }).fill('9')],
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

// The marks of the bit grid in the row of the step's detail whose name starts with rowName: one
// entry a bit, its mark's class or '' for none.
function marksOfRow(page, rowName) {
  return page.evaluate((name) => {
    const row = [...document.querySelectorAll('.step-detail tr')].find((tr) => tr.cells[0].textContent.startsWith(name));
    const marks = [];
    for (const node of row.querySelector('.bits').childNodes) {
      const kind = node.nodeName === 'MARK' ? node.className : '';
      for (const char of node.textContent) if (char === '0' || char === '1') marks.push(kind);
    }
    return marks;
  }, rowName);
}

const bitsOfHex = (hex) => [...hex].map((digit) => parseInt(digit, 16).toString(2).padStart(4, '0')).join('');
const rotated = (bits, shift) => bits.slice(shift) + bits.slice(0, shift);
const positionsOf = (marks, kind) => marks.flatMap((mark, i) => (mark === kind ? [i] : []));

describeEachWay('the round view\'s marks', ({ open }) => {
  test('a rotation marks the bits that wrap round, E the bits it copies, and changes only when asked', async () => {
    const key = '3B3898371520F75E';
    const input = '922FB510C71F436E';
    const steps = fipsTrace(key, input);
    await open(roundLink({ key, input, round: 1 }), async (page) => {
      for (let round = 1; round <= 16; ++round) {
        await expectRound(page, steps, round, {});
        // The rotation's size, from the test kit's C and D of the rounds before and after.
        const halvesBefore = [steps.get(`C${round - 1}`), steps.get(`D${round - 1}`)].map(bitsOfHex);
        const halvesAfter = [steps.get(`C${round}`), steps.get(`D${round}`)].map(bitsOfHex);
        const shift = [1, 2].find((s) => halvesBefore.every((half, h) => rotated(half, s) === halvesAfter[h]));
        assert.ok(shift, `C${round} D${round} are C${round - 1} D${round - 1} rotated`);
        const left = [...Array(shift).keys()];
        const wrappedBefore = [...left, ...left.map((i) => 28 + i)];
        const wrappedAfter = wrappedBefore.map((i) => i + 28 - shift);
        assert.deepEqual(positionsOf(await marksOfRow(page, `C${round - 1} D${round - 1}`), 'wrapped'), wrappedBefore);
        assert.deepEqual(positionsOf(await marksOfRow(page, '循环左移'), 'wrapped'), wrappedAfter);
        // E(R)'s 48 bits hold each bit of R once, in order, and 16 of them a second time: the
        // marked ones are those copies.
        const e = bitsOfHex(steps.get(`E${round}`));
        const copies = positionsOf(await marksOfRow(page, 'E(R'), 'copied');
        assert.equal(copies.length, 16);
        const unmarked = [...e].filter((_, i) => !copies.includes(i)).join('');
        assert.equal(unmarked, bitsOfHex(steps.get(`R${round - 1}`)));
        assert.equal(positionsOf(await marksOfRow(page, 'E⊕K'), 'changed').length, 0);
        await page.keyboard.press('ArrowRight');
      }
      await page.getByRole('checkbox', { name: '标出与上一轮不同的位' }).check();
      await page.getByRole('button', { name: '开始', exact: true }).click();
      for (let round = 1; round <= 3; ++round) {
        await page.getByRole('button', { name: '下一步', exact: true }).click();
        await expectRound(page, steps, round, {});
        if (round === 1) continue;
        const now = bitsOfHex(steps.get(`EK${round}`));
        const was = bitsOfHex(steps.get(`EK${round - 1}`));
        const differing = [...now].flatMap((bit, i) => (bit !== was[i] ? [i] : []));
        assert.deepEqual(positionsOf(await marksOfRow(page, 'E⊕K'), 'changed'), differing);
      }
    });
  });
});
