// Screenshots of each view of the page at a desktop width (1280x800, the whole page down to at
// most 1800 pixels) and a phone width (390x844, the first screen), in the light theme and the
// dark one, into docs/web_<view>_<desktop|phone>[_dark].png, from the single
// file opened from the disk. The panels are shown with a key and a text enciphered, as a student
// leaves them. Usage: node tests/screenshots.mjs (scripts/web_screenshots.sh builds first)
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { launchBrowser } from './support/browser.mjs';
import { eventually, settle, visit } from './support/guarded_page.mjs';
import { repositoryRoot } from './support/native.mjs';
import { ways } from './support/page_ways.mjs';
import { boxOf, encryptIn, panelOf } from './support/panels.mjs';

const sizes = {
  desktop: { viewport: { width: 1280, height: 800 }, fullPage: true },
  phone: { viewport: { width: 390, height: 844 }, fullPage: false },
};

const views = [
  {
    name: 'guide',
    fragment: 'view=guide',
    drawn: (page) => page.getByRole('button', { name: /^载入教科书示例/ }),
  },
  {
    name: 'wiring',
    fragment: 'view=wiring&table=E',
    drawn: async (page) => {
      const cell = page.getByRole('cell', { name: 'E out 1', exact: true });
      await cell.click();
      return cell;
    },
  },
  {
    name: 'wiring_p',
    fragment: 'view=wiring&table=P',
    drawn: (page) => page.getByRole('table', { name: /下一轮进入的 S 盒/ }),
  },
  {
    name: 'round',
    fragment: 'view=round&key=133457799BBCDFF1&input=0123456789ABCDEF&round=1',
    drawn: (page) => page.getByLabel('K1', { exact: true }),
  },
  {
    name: 'panels',
    fragment: 'view=panels',
    drawn: async (page) => {
      const region = await encryptIn(page, { panel: 'standard', form: 'hex', codePage: 'gbk', key: '密钥', text: '明文' });
      await eventually(async () => assert.notEqual(await boxOf(region, '密文').inputValue(), ''));
      const tail = await encryptIn(page, { panel: 'tail', form: 'chars', codePage: 'gbk', key: '密钥', text: '你好，世界！' });
      await eventually(async () => assert.notEqual(await boxOf(tail, '密文').inputValue(), ''));
      return panelOf(page, 'standard');
    },
  },
  {
    name: 'avalanche',
    fragment: 'view=avalanche&key=133457799BBCDFF1&input=0123456789ABCDEF&flip=plain:1',
    drawn: (page) => page.getByRole('img', { name: /不同的位数：\d/ }),
  },
  {
    name: 'search',
    fragment: 'view=search',
    drawn: (page) => page.getByRole('button', { name: '搜索', exact: true }),
  },
  {
    name: 'key',
    fragment: 'view=key&key=01FE01FE01FE01FE',
    drawn: (page) => page.getByRole('table', { name: /的性质$/ }),
  },
  {
    name: 'sbox',
    fragment: 'view=sbox&box=5&table=lat&cell=16,15',
    drawn: (page) => page.getByRole('table', { name: /^S5：a = 16/ }),
  },
  {
    name: 'complement',
    fragment: 'view=complement&key=133457799BBCDFF1&input=0123456789ABCDEF',
    drawn: (page) => page.getByLabel('output (~K, ~B)', { exact: true }),
  },
  {
    name: 'double',
    fragment: 'view=double',
    drawn: (page) => page.getByRole('table', { name: '工作量与内存' }),
  },
  {
    name: 'differential',
    fragment: 'view=differential&rounds=6&key=133457799BBCDFF1',
    drawn: (page) => page.getByRole('cell', { name: '找到的密钥', exact: true }),
  },
  {
    name: 'linear',
    fragment: 'view=linear&rounds=4&known=13&key=133457799BBCDFF1',
    drawn: (page) => page.getByRole('cell', { name: '找到的密钥', exact: true }),
  },
];

// The browser leaves what is out of the window unrendered (content-visibility: auto) until it
// comes near: for a shot of the page below the first screen, the window is made as tall as the
// shot, and the shot waits until every such box in it is rendered.
async function drawnWithin(page, clip) {
  await page.setViewportSize({ width: clip.width, height: clip.height });
  await page.waitForFunction(() => [...document.querySelectorAll('*')].every((box) =>
    getComputedStyle(box).contentVisibility !== 'auto' || !box.checkVisibility()
    || box.getBoundingClientRect().top >= innerHeight
    || [...box.children].every((child) => child.checkVisibility({ contentVisibilityAuto: true }) || !child.checkVisibility())));
  await settle(page);
}

const fromDisk = ways.find((way) => !way.served);
const browser = await launchBrowser();
try {
  for (const view of views) {
    for (const [[size, { viewport, fullPage }], colorScheme] of Object.entries(sizes).flatMap((entry) => [[entry, 'light'], [entry, 'dark']])) {
      const path = join(repositoryRoot, 'docs', `web_${view.name}_${size}${colorScheme === 'dark' ? '_dark' : ''}.png`);
      await visit(browser, fromDisk.url(null, view.fragment), async (page) => {
        const drawn = await view.drawn(page);
        await eventually(async () => assert.ok(await drawn.first().isVisible()));
        await page.evaluate(() => window.scrollTo(0, 0));
        await settle(page);
        const height = await page.evaluate(() => document.documentElement.scrollHeight);
        const clip = fullPage ? { x: 0, y: 0, width: viewport.width, height: Math.min(height, 1800) } : undefined;
        if (fullPage) await drawnWithin(page, clip);
        await page.screenshot({ path, fullPage, clip });
      }, { viewport, colorScheme });
      console.log(path);
    }
  }
} finally {
  await browser.close();
}
