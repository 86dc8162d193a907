// How the page is shown in a classroom: the dark theme, as the system asks for it or as the
// page's switch chooses; forced colours; printing a step of the round view; a phone's width.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { seriousViolations } from './support/axe.mjs';
import { eventually } from './support/guarded_page.mjs';
import { describeEachWay } from './support/page_ways.mjs';
import { views, whenDrawn } from './support/drawn_views.mjs';

// The relative luminance (WCAG 2) of a colour property of the first element the selector finds,
// from 0 (black) to 1 (white).
function luminance(page, selector, property) {
  return page.evaluate(([selector, property]) => {
    const [r, g, b] = getComputedStyle(document.querySelector(selector))[property].match(/[\d.]+/g).map(Number);
    const linear = (c) => (c / 255 <= 0.03928 ? c / 255 / 12.92 : ((c / 255 + 0.055) / 1.055) ** 2.4);
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
  }, [selector, property]);
}
const backgroundLuminance = (page) => luminance(page, ':root', 'backgroundColor');

// The page's text boxes at this width whose text runs past their edge, where no box of their own
// scrolls it: each as its tag, class and first words.
function overflowingBoxes(page) {
  return page.evaluate(() => {
    const scrolls = (element) => ['auto', 'scroll'].includes(getComputedStyle(element).overflowX);
    const found = [];
    for (const element of document.body.querySelectorAll('*')) {
      if (element.closest('[hidden], .collapsed, script, style, svg')) continue;
      if (element.clientWidth === 0 || scrolls(element)) continue;
      let inScrollBox = false;
      for (let up = element.parentElement; up && !inScrollBox; up = up.parentElement) inScrollBox = scrolls(up);
      if (inScrollBox) continue;
      const rect = element.getBoundingClientRect();
      const outOfPage = rect.right > document.documentElement.clientWidth + 0.5;
      if (element.scrollWidth > element.clientWidth + 1 || outOfPage) {
        found.push(`${element.tagName.toLowerCase()}.${element.className} "${element.textContent.trim().slice(0, 30)}"`);
      }
    }
    return found;
  });
}

describeEachWay('the page\'s display', ({ open }) => {
  test('the background is dark when the system asks for dark, and the switch turns it light and back', async () => {
    await open('view=round&round=1', async (page) => {
      await whenDrawn(page, views[0]);
      assert.ok(await backgroundLuminance(page) < 0.05);
      const dark = page.getByRole('button', { name: '深色', exact: true });
      assert.equal(await dark.getAttribute('aria-pressed'), 'true');
      await dark.click();
      await eventually(async () => assert.ok(await backgroundLuminance(page) > 0.8));
      await dark.click();
      await eventually(async () => assert.ok(await backgroundLuminance(page) < 0.05));
    }, { colorScheme: 'dark' });
  });

  test('the switch turns a light system\'s page dark', async () => {
    await open('view=round&round=1', async (page) => {
      await whenDrawn(page, views[0]);
      assert.ok(await backgroundLuminance(page) > 0.8);
      await page.getByRole('button', { name: '深色', exact: true }).click();
      await eventually(async () => assert.ok(await backgroundLuminance(page) < 0.05));
    }, { colorScheme: 'light' });
  });

  test('in the dark theme the 16-round overview\'s strips are dark with light bits', async () => {
    await open('view=round&round=3', async (page) => {
      await eventually(async () => assert.equal(await page.locator('svg.bit-strip').count(), 17));
      assert.ok(await luminance(page, 'svg.bit-strip rect.strip-back', 'fill') < 0.05);
      assert.ok(await luminance(page, 'svg.bit-strip rect:not(.strip-back)', 'fill') > 0.6);
    }, { colorScheme: 'dark' });
  });

  for (const round of [0, 5, 17]) {
    test(`step ${round} of the round view prints on one A4 page, without the header and buttons`, async () => {
      await open(`view=round&round=${round}`, async (page) => {
        await whenDrawn(page, { ready: (shown) => shown.getByRole('heading', { name: new RegExp(`^第 ${round} (步|轮)`) }) });
        await page.emulateMedia({ media: 'print' });
        assert.equal(await page.getByRole('button', { name: '下一步', exact: true }).isVisible(), false);
        assert.equal(await page.getByRole('navigation').isVisible(), false);
        const pdf = (await page.pdf({ preferCSSPageSize: true, printBackground: true })).toString('latin1');
        assert.equal(pdf.match(/\/Type\s*\/Page\b/g).length, 1);
        // A4 is 210 x 297 mm, 595 x 842 points.
        const [width, height] = pdf.match(/\/MediaBox\s*\[\s*0 0 ([\d.]+) ([\d.]+)\s*\]/).slice(1).map(Number);
        assert.deepEqual([Math.round(width), Math.round(height)], [595, 842]);
      });
    });
  }

  for (const view of views) {
    test(`${view.fragment} at 390 px: no text box overflows`, async () => {
      await open(view.fragment, async (page) => {
        await whenDrawn(page, view);
        assert.deepEqual(await overflowingBoxes(page), []);
      }, { viewport: { width: 390, height: 844 } });
    });
    for (const [mode, options] of [['dark', { colorScheme: 'dark' }], ['forced colours', { forcedColors: 'active' }]]) {
      for (const lang of ['zh', 'en']) {
        test(`${view.fragment}, ${lang}, ${mode}: axe-core finds no serious violation`, async () => {
          await open(lang === 'en' ? `${view.fragment}&lang=en` : view.fragment, async (page) => {
            await whenDrawn(page, view);
            assert.deepEqual(await seriousViolations(page), []);
          }, options);
        });
      }
    }
  }
});
