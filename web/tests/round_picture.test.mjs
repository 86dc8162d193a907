// The round view's picture and overview: the diagram lights the tables that the step's rows link
// to (PC-1 and IP at step 0, PC-2, E and P in a round, IP⁻¹ at the output) and marks the round;
// the overview's rows hold L_i R_i as the kit's DES computes them, and a click on one goes to that
// round; play runs to the output at any speed.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { eventually } from './support/guarded_page.mjs';
import { fipsTrace } from './support/native.mjs';
import { describeEachWay } from './support/page_ways.mjs';
import { expectRound } from './support/round_view.mjs';

const key = '0E329232EA6D0D73';
const input = '8787878787878787';

const litParts = (page) => page.locator('svg.des-diagram .part.lit').evaluateAll((parts) => parts.map((part) => part.dataset.part));
const linkedTables = (page) => page.locator('main a.wiring-link').evaluateAll((links) => links.map((link) => link.dataset.table));

describeEachWay('the round view\'s picture', ({ open }) => {
  for (const step of [0, 1, 9, 16, 17]) {
    test(`step ${step}: the diagram lights the tables its rows link to, and its round alone`, async () => {
      await open(`view=round&key=${key}&input=${input}&round=${step}`, async (page) => {
        await eventually(async () => assert.ok((await linkedTables(page)).length > 0));
        const lit = await litParts(page);
        for (const table of await linkedTables(page)) assert.ok(lit.includes(table.toLowerCase()), `${table} is not lit: ${lit}`);
        const rounds = lit.filter((part) => part.startsWith('round-'));
        assert.deepEqual(rounds, step >= 1 && step <= 16 ? [`round-${step}`] : []);
      });
    });
  }

  test('the overview holds every L_i R_i of the kit\'s DES, and a click on a row goes to its round', async () => {
    const steps = fipsTrace(key, input);
    await open(`view=round&key=${key}&input=${input}&round=2`, async (page) => {
      const rows = page.locator('ol.round-overview button');
      await eventually(async () => assert.equal(await rows.count(), 17));
      const labels = await rows.evaluateAll((buttons) => buttons.map((button) => button.getAttribute('aria-label')));
      labels.forEach((label, i) => assert.ok(label.endsWith(`= ${steps.get(`L${i}`)}${steps.get(`R${i}`)}`), label));
      assert.equal(await rows.nth(2).getAttribute('aria-current'), 'step');
      await rows.nth(11).click();
      await eventually(async () => assert.match(page.url(), /&round=11(&|$)/));
      assert.equal(await rows.nth(11).getAttribute('aria-current'), 'step');
      await expectRound(page, steps, 11);
    });
  });

  test('a round of the diagram\'s path goes to that round', async () => {
    await open(`view=round&key=${key}&input=${input}&round=0`, async (page) => {
      await page.locator('svg.des-diagram [data-part="round-7"]').click();
      await eventually(async () => assert.match(page.url(), /&round=7(&|$)/));
      await expectRound(page, fipsTrace(key, input), 7);
    });
  });

  test('play at the fast speed runs to the output and offers to play again', async () => {
    await open(`view=round&key=${key}&input=${input}&round=12`, async (page) => {
      await page.getByLabel('播放速度').selectOption({ label: '快' });
      await page.getByRole('button', { name: '播放', exact: true }).click();
      await eventually(async () => assert.match(page.url(), /&round=17(&|$)/));
      await eventually(async () => assert.ok(await page.getByRole('button', { name: '播放', exact: true }).isVisible()));
      await expectRound(page, fipsTrace(key, input), 17);
    });
  });
});
