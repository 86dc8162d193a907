// Every view works from the keyboard alone: each control is reached with Tab and works with the
// keys a control of its kind takes, and axe-core finds no serious or critical accessibility
// violation (names and labels of controls among them), in Chinese and in English.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { seriousViolations } from './support/axe.mjs';
import { eventually } from './support/guarded_page.mjs';
import { cliJson } from './support/native.mjs';
import { describeEachWay } from './support/page_ways.mjs';
import { formLabels, panelOf } from './support/panels.mjs';
import { views, whenDrawn } from './support/drawn_views.mjs';

// Marks every control that Tab should reach (of a group of radio buttons, the group) and returns
// how many there are.
function markControls(page) {
  return page.evaluate(() => {
    const selector = 'a[href], button, input, select, textarea, summary, [tabindex]';
    const controls = [...document.querySelectorAll(selector)].filter(
      (control) => !control.disabled && control.tabIndex >= 0 && control.checkVisibility());
    const groups = new Map();
    for (const control of controls) {
      const group = control.type === 'radio' ? `radio:${control.name}` : `control:${groups.size}`;
      if (!groups.has(group)) groups.set(group, groups.size);
      control.dataset.tabGroup = groups.get(group);
    }
    return groups.size;
  });
}

// Presses Tab until focus has gone round the page once, and returns the marks of what it reached.
async function tabAround(page, count) {
  await page.evaluate(() => document.activeElement?.blur());
  const reached = new Set();
  for (let i = 0; i < count + 10; ++i) {
    await page.keyboard.press('Tab');
    const group = await page.evaluate(() => document.activeElement?.dataset.tabGroup ?? null);
    if (group !== null) reached.add(Number(group));
  }
  return reached;
}

// Presses Tab until locator has the focus.
async function tabTo(page, locator) {
  for (let i = 0; i < 300; ++i) {
    await page.keyboard.press('Tab');
    if (await locator.evaluate((node) => node === document.activeElement)) return;
  }
  assert.fail(`Tab never reached ${locator}`);
}

describeEachWay('keyboard and accessible names', ({ open }) => {
  test('the views above are all the page has', async () => {
    await open('view=round', async (page) => {
      const tabs = page.getByRole('navigation').getByRole('link');
      await eventually(async () => assert.ok(await tabs.count() > 0));
      const hrefs = await tabs.evaluateAll((links) => links.map((link) => new URLSearchParams(new URL(link.href).hash.slice(1)).get('view')));
      assert.deepEqual(hrefs.sort(), [...new Set(views.map((view) => new URLSearchParams(view.fragment).get('view')))].sort());
    });
  });

  for (const view of views) {
    for (const lang of ['zh', 'en']) {
      test(`${view.fragment}, ${lang}: axe-core finds no serious violation, Tab reaches every control`, async () => {
        const fragment = lang === 'en' ? `${view.fragment}&lang=en` : view.fragment;
        await open(fragment, async (page) => {
          await whenDrawn(page, view);
          const count = await markControls(page);
          assert.ok(count > 3, `only ${count} controls`);
          const reached = await tabAround(page, count);
          const missed = [...Array(count).keys()].filter((group) => !reached.has(group));
          const names = await page.evaluate((groups) => groups.map((group) =>
            document.querySelector(`[data-tab-group="${group}"]`).outerHTML.slice(0, 120)), missed);
          assert.deepEqual(names, [], 'controls that Tab does not reach');
          assert.deepEqual(await seriousViolations(page), []);
        });
      });
    }
  }

  const focusInView = (page) => page.evaluate(() => document.activeElement?.closest('#view') !== null);

  test('Enter on a tab opens its view and leaves the focus in it', async () => {
    await open('view=guide', async (page) => {
      const tab = page.getByRole('navigation').getByRole('link', { name: '密钥性质', exact: true });
      await eventually(async () => assert.equal(await tab.count(), 1));
      await tabTo(page, tab);
      await page.keyboard.press('Enter');
      await eventually(async () => assert.match(page.url(), /view=key(&|$)/));
      assert.ok(await focusInView(page), 'the focus left the view');
    });
  });

  test('the skip link is the first Tab stop, shows itself and moves the focus to the view', async () => {
    await open('view=round&round=2', async (page) => {
      await whenDrawn(page, views[0]);
      await page.evaluate(() => document.activeElement?.blur());
      await page.keyboard.press('Tab');
      const skip = page.getByRole('link', { name: '跳到视图', exact: true });
      assert.ok(await skip.evaluate((link) => link === document.activeElement));
      const box = await skip.boundingBox();
      assert.ok(box.y >= 0 && box.height > 0, `the skip link is out of sight: ${JSON.stringify(box)}`);
      await page.keyboard.press('Enter');
      assert.equal(await page.evaluate(() => document.activeElement.id), 'view');
      assert.match(page.url(), /view=round&/);
      await page.keyboard.press('Tab');
      assert.ok(await focusInView(page), 'Tab after the skip link left the view');
    });
  });

  test('the arrow keys step the round view after its check box was used', async () => {
    await open('view=round&round=3', async (page) => {
      const option = page.getByRole('checkbox', { name: '标出与上一轮不同的位', exact: true });
      await eventually(async () => assert.equal(await option.count(), 1));
      await option.click();
      await page.keyboard.press('ArrowRight');
      await eventually(async () => assert.match(page.url(), /&round=4(&|$)/));
      await page.keyboard.press('ArrowLeft');
      await eventually(async () => assert.match(page.url(), /&round=3(&|$)/));
    });
  });

  test('the standard panel enciphers with the keyboard alone', async () => {
    const expected = cliJson(['encrypt', '--as-panel', '--mode', 'block', '--form', 'hex', '--encoding', 'gbk',
      '--key', '密钥', '--text', '明文']).box;
    await open('view=panels', async (page) => {
      const region = panelOf(page, 'standard');
      await whenDrawn(page, views[2]);
      await tabTo(page, region.getByRole('textbox', { name: '密钥', exact: true }));
      await page.keyboard.type('密钥');
      // The form radio buttons are one Tab stop; the arrow keys choose among them.
      const hex = region.getByRole('radio', { name: formLabels.hex, exact: true });
      await tabTo(page, region.getByRole('radio', { checked: true }));
      for (let i = 0; i < 3 && !(await hex.isChecked()); ++i) await page.keyboard.press('ArrowLeft');
      assert.ok(await hex.isChecked());
      await tabTo(page, region.getByRole('textbox', { name: '明文', exact: true }));
      await page.keyboard.type('明文');
      await tabTo(page, region.getByRole('button', { name: '加密', exact: true }));
      await page.keyboard.press('Enter');
      await eventually(async () =>
        assert.equal(await region.getByRole('textbox', { name: '密文', exact: true }).inputValue(), expected));
    });
  });

  test('a bit of the avalanche view flips with the keyboard alone', async () => {
    await open('view=avalanche', async (page) => {
      const bit = page.getByRole('button', { name: /^明文第 2 位 [01]$/ });
      await eventually(async () => assert.ok(await bit.isVisible()));
      await tabTo(page, bit);
      await page.keyboard.press('Space');
      await eventually(async () => assert.ok(await page.getByRole('img', { name: /不同的位数：\d/ }).isVisible()));
      assert.match(await page.getByRole('button', { pressed: true }).getAttribute('aria-label'), /^明文第 2 位/);
      // The focus stays on the bit, so the next Space flips it back.
      await page.keyboard.press('Space');
      await eventually(async () => assert.equal(await page.getByRole('button', { pressed: true }).count(), 0));
    });
  });
});
