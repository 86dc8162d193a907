// The S-box view's heat maps hold, cell for cell, the command line's difference distribution and
// linear approximation tables (morrowgate-cli sbox --box N --ddt|--lat --json) for all eight
// S-boxes, chosen with the view's own controls; a cell opens the pairs or inputs behind it, which
// are what its count says they are; the facts are said; the state is kept in the address; and the
// view passes axe-core with every control reached by Tab.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { seriousViolations } from './support/axe.mjs';
import { eventually } from './support/guarded_page.mjs';
import { cliJson } from './support/native.mjs';
import { describeEachWay } from './support/page_ways.mjs';

const tableNames = { ddt: '差分分布表', lat: '线性近似表' };

const heatMap = (page, box, table) =>
  page.getByRole('table', { name: new RegExp(`^S${box} 的${tableNames[table]}：`) });

// The numbers the heat map's 64 rows of 16 buttons show.
function heatMapValues(map) {
  return map.locator('tbody tr').evaluateAll((rows) =>
    rows.map((row) => [...row.querySelectorAll('button')].map((button) => Number(button.textContent))));
}

// A detail table's body rows, each cell's leading number ("52 (110100)" is 52).
function detailRows(table) {
  return table.locator('tbody tr').evaluateAll((rows) =>
    rows.map((row) => [...row.children].map((cell) => parseInt(cell.textContent, 10))));
}

const parity = (value) => value.toString(2).split('').filter((bit) => bit === '1').length % 2;

describeEachWay('the S-box view', ({ open }) => {
  test('the heat maps of all eight S-boxes are the command line\'s tables', async () => {
    await open('view=sbox', async (page) => {
      for (let box = 1; box <= 8; ++box) {
        await page.getByRole('combobox', { name: 'S 盒', exact: true }).selectOption(`S${box}`);
        for (const table of ['ddt', 'lat']) {
          await page.getByRole('radio', { name: tableNames[table], exact: true }).check();
          const expected = cliJson(['sbox', '--box', String(box), `--${table}`])[table];
          await eventually(async () => assert.deepEqual(await heatMapValues(heatMap(page, box, table)), expected, `S${box} ${table}`));
        }
      }
    });
  });

  test('a difference cell opens its pairs: x, x ⊕ Δx and outputs that differ by Δy, as many as it counts', async () => {
    const cases = [{ box: 1, dx: 52, dy: 2 }, { box: 4, dx: 3, dy: 7 }, { box: 8, dx: 0, dy: 0 }];
    await open('view=sbox', async (page) => {
      for (const { box, dx, dy } of cases) {
        const count = cliJson(['sbox', '--box', String(box), '--ddt']).ddt[dx][dy];
        await page.getByRole('combobox', { name: 'S 盒', exact: true }).selectOption(`S${box}`);
        await page.getByRole('button', { name: `Δx ${dx}，Δy ${dy}：${count} 对`, exact: true }).click();
        const detail = page.getByRole('table', { name: `S${box}：Δx = ${dx} (${dx.toString(2).padStart(6, '0')})，Δy = ${dy} (${dy.toString(2).padStart(4, '0')})：64 个输入对中有 ${count} 对` });
        await eventually(async () => assert.equal(await detail.count(), 1));
        const rows = await detailRows(detail);
        assert.equal(rows.length, count);
        assert.equal(new Set(rows.map(([x]) => x)).size, count, 'each x once');
        for (const [x, partner, sx, sPartner] of rows) {
          assert.equal(x ^ partner, dx);
          assert.equal(sx ^ sPartner, dy);
        }
        const link = new URLSearchParams(new URL(page.url()).hash.slice(1));
        assert.deepEqual([link.get('box') ?? '1', link.get('cell')], [String(box), `${dx},${dy}`]);
      }
    });
  });

  test('S5\'s (16, 15) opens the 12 inputs whose masked parities agree: bias -20/64, said in the facts', async () => {
    const entry = cliJson(['sbox', '--box', '5', '--lat']).lat[16][15];
    assert.equal(entry, -20);
    await open('view=sbox&box=5&table=lat', async (page) => {
      await eventually(async () => assert.match(await page.getByText(/^Matsui 对 S5 的近似/).textContent(), /相符的输入有 12 \/ 64 个，偏差 -20\/64/));
      await page.getByRole('button', { name: 'a 16，b 15：表项 -20', exact: true }).click();
      const detail = page.getByRole('table', { name: /^S5：a = 16 \(010000\)，b = 15 \(1111\)：.*有 12 个，表项 -20，偏差 -20\/64$/ });
      await eventually(async () => assert.equal(await detail.count(), 1));
      const rows = await detailRows(detail);
      assert.equal(rows.length, 12);
      for (const [x, sx] of rows) assert.equal(parity(x & 16), parity(sx & 15), `x = ${x}`);
    });
  });

  test('the facts: no single-bit difference gives a single-bit one, and the largest entries, as the command line finds them', async () => {
    await open('view=sbox', async (page) => {
      for (const box of [1, 5]) {
        await page.getByRole('combobox', { name: 'S 盒', exact: true }).selectOption(`S${box}`);
        const ddt = cliJson(['sbox', '--box', String(box), '--ddt']);
        assert.deepEqual(ddt.single_bit_to_single_bit, []);
        await page.getByRole('radio', { name: tableNames.ddt, exact: true }).check();
        const facts = page.locator('.sbox-facts');
        await eventually(async () => assert.match(await facts.textContent(), /没有任何单比特输入差分产生单比特输出差分/));
        const largest = await facts.getByRole('button').allTextContents();
        assert.deepEqual(largest, ddt.largest.map(({ dx, dy }) =>
          `Δx ${dx} (${dx.toString(2).padStart(6, '0')}) → Δy ${dy} (${dy.toString(2).padStart(4, '0')})`));
        assert.match(await facts.textContent(), new RegExp(`最大项：${ddt.largest[0].count} / 64 个输入对`));
        const lat = cliJson(['sbox', '--box', String(box), '--lat']);
        await page.getByRole('radio', { name: tableNames.lat, exact: true }).check();
        await eventually(async () => assert.match(await facts.textContent(), new RegExp(`绝对值最大的项，位于.*：表项 ${lat.largest[0].entry}，`)));
      }
    });
  });

  test('a link opens at its S-box, table and cell, and the address follows the controls', async () => {
    await open('view=sbox&box=7&table=lat&cell=1,13', async (page) => {
      await eventually(async () => assert.equal(await heatMap(page, 7, 'lat').count(), 1));
      assert.equal(await page.getByRole('button', { name: /^a 1，b 13：/, pressed: true }).count(), 1);
      await page.getByRole('combobox', { name: 'S 盒', exact: true }).selectOption('S2');
      await eventually(async () => assert.match(page.url(), /#view=sbox&box=2&table=lat$/));
    });
  });

  test('a link with a box that is not 1 to 8 says so and opens S1', async () => {
    await open('view=sbox&box=9', async (page) => {
      await eventually(async () => assert.match(await page.getByRole('alert').filter({ hasText: '链接' }).textContent(), /box/));
      assert.equal(await heatMap(page, 1, 'ddt').count(), 1);
    });
  });

  test('the arrow keys move between the cells and Enter opens one', async () => {
    await open('view=sbox&box=2', async (page) => {
      const first = page.getByRole('button', { name: /^Δx 0，Δy 0：/ });
      await eventually(async () => assert.ok(await first.isVisible()));
      await first.focus();
      await page.keyboard.press('ArrowDown');
      await page.keyboard.press('ArrowRight');
      await page.keyboard.press('Enter');
      await eventually(async () => assert.match(page.url(), /cell=1%2C1/));
      assert.match(await page.evaluate(() => document.activeElement.getAttribute('aria-label')), /^Δx 1，Δy 1：/);
    });
  });

  for (const lang of ['zh', 'en']) {
    test(`${lang}: axe-core finds no serious violation, and Tab reaches the controls`, async () => {
      await open(`view=sbox&box=5&table=lat&cell=16,15${lang === 'en' ? '&lang=en' : ''}`, async (page) => {
        await eventually(async () => assert.equal(await page.locator('table.entry-detail').count(), 1));
        assert.deepEqual(await seriousViolations(page), []);
        const names = [];
        for (let i = 0; i < 40; ++i) {
          await page.keyboard.press('Tab');
          names.push(await page.evaluate(() => document.activeElement.id || document.activeElement.getAttribute('aria-label')));
        }
        assert.ok(names.includes('sbox-box'), 'the S-box choice');
        assert.ok(names.some((name) => /^sbox-table-/.test(name ?? '')), 'the table choice');
        assert.ok(names.some((name) => /^a 16, b 15|^a 16，b 15/.test(name ?? '')), 'the heat map');
      });
    });
  }
});
