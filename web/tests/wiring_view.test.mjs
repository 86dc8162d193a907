// The wiring view draws FIPS 46-3's permutation tables: each output position is named
// "<table> out <i>" and reads the input position it takes, as the kit's DES applies the table
// (fips_tables); choosing one traces its input to every output that takes it; the inputs that
// PC-1 and PC-2 leave out and the bits that E copies are marked; and the round view's steps link
// to their tables.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { eventually } from './support/guarded_page.mjs';
import { fipsTables } from './support/native.mjs';
import { describeEachWay } from './support/page_ways.mjs';

const tables = fipsTables();

// The input positions in 1 ... width that a table never takes, and those it takes more than once.
function unusedAndCopied(table, width) {
  const counts = new Array(width + 1).fill(0);
  for (const input of table) ++counts[input];
  const positions = [...Array(width).keys()].map((i) => i + 1);
  return { unused: positions.filter((i) => counts[i] === 0), copied: positions.filter((i) => counts[i] > 1) };
}

describeEachWay('the wiring view', ({ open }) => {
  for (const [name, table] of tables) {
    test(`view=wiring&table=${name}: every output position is named and reads the input it takes`, async () => {
      await open(`view=wiring&table=${name}`, async (page) => {
        const cells = page.getByRole('cell', { name: new RegExp(`^${name} out \\d+$`) });
        await eventually(async () => assert.equal(await cells.count(), table.length));
        const shown = await cells.evaluateAll((cells) => cells.map((cell) => [cell.getAttribute('aria-label'), cell.textContent]));
        assert.deepEqual(shown, table.map((input, i) => [`${name} out ${i + 1}`, String(input)]));
        // The picture has a wire for every output position.
        assert.equal(await page.locator('svg.wiring line.wire').count(), table.length);
      });
    });
  }

  test('choosing an output traces its input to every output that takes it, by click and by keyboard', async () => {
    const e = tables.get('E');
    await open('view=wiring&table=E', async (page) => {
      // E's output 1 takes input 32, which output 47 takes too.
      const first = page.getByRole('cell', { name: 'E out 1', exact: true });
      await first.click();
      const twins = e.flatMap((input, i) => (input === e[0] ? [`E out ${i + 1}`] : []));
      assert.ok(twins.length === 2, `${twins}`);
      const traced = () => page.locator('td.wiring-cell.traced').evaluateAll((cells) => cells.map((cell) => cell.getAttribute('aria-label')));
      await eventually(async () => assert.deepEqual(await traced(), twins));
      assert.equal(await page.locator('svg.wiring line.wire.traced').count(), 2);
      assert.match(await page.locator('.wiring-traced').textContent(), new RegExp(`输入第 ${e[0]} 位`));
      // The arrow key moves the focus, and the trace follows it.
      await page.keyboard.press('ArrowRight');
      await eventually(async () => assert.equal(await page.evaluate(() => document.activeElement.getAttribute('aria-label')), 'E out 2'));
      const next = e.flatMap((input, i) => (input === e[1] ? [`E out ${i + 1}`] : []));
      await eventually(async () => assert.deepEqual(await traced(), next));
    });
  });

  test('E marks the bits it copies, PC-1 the parity bits and PC-2 the bits it leaves out', async () => {
    const cases = [
      { name: 'E', width: 32, mark: 'copied', say: (_, copied) => copied },
      { name: 'PC1', width: 64, mark: 'unused', say: (unused) => unused },
      { name: 'PC2', width: 56, mark: 'unused', say: (unused) => unused },
    ];
    for (const { name, width, mark, say } of cases) {
      const { unused, copied } = unusedAndCopied(tables.get(name), width);
      const expected = say(unused, copied);
      assert.ok(expected.length > 0);
      await open(`view=wiring&table=${name}`, async (page) => {
        const marked = page.locator(`svg.wiring circle.bit-in.${mark}`);
        await eventually(async () => assert.equal(await marked.count(), expected.length));
        const all = await page.locator('svg.wiring circle.bit-in').evaluateAll((dots, m) => dots.flatMap((dot, i) => (dot.classList.contains(m) ? [i + 1] : [])), mark);
        assert.deepEqual(all, expected);
        assert.ok((await page.locator('.wiring-notes').textContent()).includes(expected.join('、')), `${name}'s note names ${expected}`);
      });
    }
  });

  test("P's note says which of the next round's S-boxes each S-box's output bits reach", async () => {
    const p = tables.get('P');
    const e = tables.get('E');
    await open('view=wiring&table=P', async (page) => {
      const rows = page.getByRole('table', { name: /下一轮进入的 S 盒/ }).locator('tbody tr');
      await eventually(async () => assert.equal(await rows.count(), 8));
      for (let box = 0; box < 8; ++box) {
        const expected = [0, 1, 2, 3].map((k) => {
          const bit = 4 * box + k + 1;
          const at = p.indexOf(bit) + 1;
          const next = e.flatMap((input, i) => (input === at ? [`S${Math.floor(i / 6) + 1}`] : []));
          return `${bit} → ${at} → ${next.join(' ')}`;
        }).join('；');
        assert.equal(await rows.nth(box).locator('td').textContent(), expected);
      }
    });
  });

  test("the round view's steps link to their tables", async () => {
    await open('view=round&round=3', async (page) => {
      for (const [name, shown] of [['PC2', 'PC-2'], ['E', 'E'], ['P', 'P']]) {
        const link = page.getByRole('link', { name: `${shown} 的连线`, exact: true });
        await eventually(async () => assert.equal(await link.count(), 1, name));
        assert.match(await link.getAttribute('href'), new RegExp(`view=wiring&table=${name}(&|$)`));
      }
      await page.getByRole('link', { name: 'E 的连线', exact: true }).click();
      await eventually(async () => assert.equal(await page.getByRole('cell', { name: 'E out 1', exact: true }).textContent(), String(tables.get('E')[0])));
      assert.match(page.url(), /#view=wiring&table=E(&|$)/);
    });
  });
});
