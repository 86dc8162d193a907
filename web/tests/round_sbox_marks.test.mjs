// The round view's S-box tables, stepped with the arrow key through the 16 rounds: at each round
// every table marks the entry that its six bits of E⊕K choose (its row's and column's heads, the
// rest of its row and column, the entry itself, which holds the box's four bits of S) and says so
// in its caption, as the kit's DES computes them; the tables below the screen as well as those on
// it.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { eventually } from './support/guarded_page.mjs';
import { fipsTrace } from './support/native.mjs';
import { describeEachWay } from './support/page_ways.mjs';

const key = '0E329232EA6D0D73';
const input = '8787878787878787';

// Each S-box table's marks as [row, column] of the marked cells (row -1 is the head row, column 0
// the row heads), its chosen entry's text, and its caption.
const shownMarks = (page) => page.locator('figure.sbox table').evaluateAll((tables) => tables.map((table) => {
  const cells = (kind) => Array.from(table.querySelectorAll(`.${kind}`), (cell) => [cell.parentElement.sectionRowIndex - (cell.closest('thead') ? 1 : 0), cell.cellIndex]);
  return { axis: cells('axis'), line: cells('line'), hit: cells('hit'), entry: table.querySelector('.hit')?.textContent, caption: table.caption.textContent };
}));

// The same as the kit's DES has them for one round: box b's bits of E⊕K choose row b1 b6 and
// column b2 b3 b4 b5, whose entry is the box's four bits of S.
function expectedMarks(steps, round) {
  const bits = bitsOfHex(steps.get(`EK${round}`));
  const s = steps.get(`S${round}`);
  return Array.from({ length: 8 }, (_, box) => {
    const six = bits.slice(6 * box, 6 * box + 6);
    const row = Number.parseInt(six[0] + six[5], 2);
    const column = Number.parseInt(six.slice(1, 5), 2);
    const line = [];
    for (let c = 1; c <= 16; ++c) if (c !== column + 1) line.push([row, c]);
    for (let r = 0; r < 4; ++r) if (r !== row) line.push([r, column + 1]);
    return { six, row, column, output: Number.parseInt(s[box], 16), line };
  });
}

// '5A' -> '01011010'.
const bitsOfHex = (hex) => Array.from(hex, (digit) => Number.parseInt(digit, 16).toString(2).padStart(4, '0')).join('');

const sorted = (cells) => [...cells].sort((a, b) => a[0] - b[0] || a[1] - b[1]);

describeEachWay('the round view\'s S-box tables', ({ open }) => {
  test('at every round each S-box marks the entry its bits of E⊕K choose, on the screen or below it', async () => {
    const steps = fipsTrace(key, input);
    await open(`view=round&key=${key}&input=${input}&round=0`, async (page) => {
      await eventually(async () => assert.ok(await page.getByLabel('R0', { exact: true }).count() > 0));
      for (let round = 1; round <= 16; ++round) {
        await page.keyboard.press('ArrowRight');
        const expected = expectedMarks(steps, round);
        await eventually(async () => {
          const shown = await shownMarks(page);
          assert.equal(shown.length, 8);
          shown.forEach((marks, box) => {
            const want = expected[box];
            const at = `S${box + 1} at round ${round}`;
            assert.ok(marks.caption.startsWith(`S${box + 1}：输入 ${want.six}，行 ${want.six[0]}${want.six[5]} = ${want.row}，`), `${at}: ${marks.caption}`);
            assert.ok(marks.caption.includes(`输出 ${want.output} = `), `${at}: ${marks.caption}`);
            assert.deepEqual(marks.hit, [[want.row, want.column + 1]], at);
            assert.equal(Number(marks.entry), want.output, at);
            assert.deepEqual(sorted(marks.axis), sorted([[-1, want.column + 1], [want.row, 0]]), at);
            assert.deepEqual(sorted(marks.line), sorted(want.line), at);
          });
        });
      }
    });
  });
});
