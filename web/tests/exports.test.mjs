// Every table can be copied as CSV and every chart or diagram saved as SVG and as PNG, from the
// bar of buttons above it. The CSV's cells are the table's (its header row included, a cell with a
// comma and quotes kept whole); where the clipboard is refused the CSV comes as a file in UTF-8
// with a byte order mark. The saved SVG parses as SVG and holds the picture's elements; the PNG is
// a PNG of twice the picture's size. The buttons have names in both languages, are at least 24 px
// at a phone's width and are not printed.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { test } from 'node:test';
import { eventually } from './support/guarded_page.mjs';
import { describeEachWay } from './support/page_ways.mjs';

// Where the tables and pictures are, and what shows that the view has drawn them. The attack
// views draw their charts as the attack goes, and are drawn once it has ended.
const attackDone = (page) => page.waitForFunction(
  () => /^(完成|Done)/.test(document.querySelector('.attack-status')?.textContent ?? ''), null, { timeout: 0 });
const tables = [
  { fragment: 'view=round&round=5', selector: 'table.halves' },
  { fragment: 'view=round&round=5', selector: 'table.schedule' },
  { fragment: 'view=key&key=0101010101010101', selector: 'table.facts' },
  { fragment: 'view=sbox&box=5&table=lat', selector: 'table.heat-map' },
  { fragment: 'view=double', selector: 'table.double-work' },
  { fragment: 'view=differential&rounds=4&seed=3', selector: 'table.characteristic', drawn: attackDone },
];
const pictures = [
  { fragment: 'view=round&round=5', selector: 'svg.des-diagram' },
  { fragment: 'view=round&round=5', selector: '.overview-box' },
  { fragment: 'view=wiring&table=P', selector: 'svg.wiring' },
  { fragment: 'view=avalanche&flip=key:3', selector: 'svg.chart' },
  { fragment: 'view=sbox&box=2&table=ddt', selector: 'table.heat-map' },
  { fragment: 'view=differential&rounds=4&seed=3', selector: 'svg.counter-bars', drawn: attackDone },
  { fragment: 'view=linear&rounds=3', selector: 'svg.texts-chart', drawn: attackDone },
];

// In the page, before its scripts: the clipboard keeps what is written to it in
// window.copiedTexts, or refuses as a browser that does not let the page write to it.
function recordClipboard(refuse) {
  window.copiedTexts = [];
  Object.defineProperty(navigator, 'clipboard', {
    value: {
      writeText: async (text) => {
        if (refuse) throw new DOMException('refused', 'NotAllowedError');
        window.copiedTexts.push(text);
      },
    },
  });
}

// RFC 4180's records and fields, read back.
function parseCsv(text) {
  const records = [];
  let record = [];
  let field = '';
  let quoted = false;
  for (let i = 0; i < text.length; ++i) {
    const c = text[i];
    if (quoted) {
      if (c === '"' && text[i + 1] === '"') {
        field += '"';
        ++i;
      } else if (c === '"') quoted = false;
      else field += c;
    } else if (c === '"') quoted = true;
    else if (c === ',') {
      record.push(field);
      field = '';
    } else if (c === '\r' && text[i + 1] === '\n') {
      record.push(field);
      records.push(record);
      record = [];
      field = '';
      ++i;
    } else field += c;
  }
  assert.equal(field + record.join(''), '', 'the CSV does not end with CRLF');
  return records;
}

async function drawn(page, one) {
  const target = page.locator(one.selector).first();
  await eventually(async () => assert.ok(await target.isVisible(), `${one.selector} is not shown`));
  if (one.drawn) await one.drawn(page);
  return target;
}

// The button of the bar above target whose text is label, once there is one.
async function buttonOf(target, label) {
  const button = target.locator('xpath=ancestor::div[contains(@class, "exported")][1]/div[contains(@class, "export-bar")]')
    .getByRole('button', { name: new RegExp(`^${label}`) });
  await eventually(async () => assert.equal(await button.count(), 1, `no button ${label} above the picture or table`));
  return button;
}

// Gives the first body cell a text with a comma and quotes, and returns the table's cells as the
// page shows them on the screen (a table out of sight may not be rendered, and then has no
// rendered text), header rows included; a cell that spans n columns is n fields, the first with
// its text, so that the columns below it stay in line.
async function cellsWithAwkwardText(target) {
  await target.scrollIntoViewIfNeeded();
  await target.page().waitForFunction((table) => table.checkVisibility({ contentVisibilityAuto: true }), await target.elementHandle());
  return target.evaluate((table) => {
    table.tBodies[0].rows[0].cells[1].textContent = 'a, "b" c';
    return Array.from(table.rows, (row) => Array.from(row.cells).flatMap((cell) =>
      [cell.innerText.replace(/\s+/g, ' ').trim(), ...Array(cell.colSpan - 1).fill('')]));
  });
}

async function saved(page, button) {
  const [download] = await Promise.all([page.waitForEvent('download'), button.click()]);
  return readFile(await download.path());
}

// The PNG's width and height, from its IHDR chunk.
function pngSize(bytes) {
  assert.deepEqual([...bytes.subarray(0, 8)], [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a], 'not a PNG');
  assert.equal(bytes.subarray(12, 16).toString('latin1'), 'IHDR');
  return { width: bytes.readUInt32BE(16), height: bytes.readUInt32BE(20) };
}

describeEachWay('copying tables and saving pictures', ({ open }) => {
  for (const one of tables) {
    test(`${one.fragment}: ${one.selector} copies as CSV with its cells`, async () => {
      await open(one.fragment, async (page) => {
        const target = await drawn(page, one);
        const cells = await cellsWithAwkwardText(target);
        assert.ok(cells.length > 1);
        await (await buttonOf(target, '复制 CSV')).click();
        await page.waitForFunction(() => window.copiedTexts.length === 1);
        assert.deepEqual(parseCsv(await page.evaluate(() => window.copiedTexts[0])), cells);
      }, { initScript: recordClipboard, initArgument: false });
    });
  }

  // The round view does not render its tables while they are out of sight; one copied from there
  // (its button pressed where it is, as assistive technology may) gives the CSV of what it shows
  // on the screen. The window is one where the view's first screen leaves these tables below it.
  for (const selector of ['table.halves', 'table.schedule', 'figure.sbox:last-of-type table']) {
    test(`view=round&round=5: ${selector} out of sight copies as CSV with the cells shown on the screen`, async () => {
      await open('view=round&round=5', async (page) => {
        const target = await drawn(page, { selector });
        const cells = await cellsWithAwkwardText(target);
        const button = await buttonOf(target, '复制 CSV');
        await page.evaluate(() => window.scrollTo(0, 0));
        await page.waitForFunction((table) => !table.checkVisibility({ contentVisibilityAuto: true }), await target.elementHandle());
        await button.dispatchEvent('click');
        await page.waitForFunction(() => window.copiedTexts.length === 1);
        assert.deepEqual(parseCsv(await page.evaluate(() => window.copiedTexts[0])), cells);
      }, { initScript: recordClipboard, initArgument: false, viewport: { width: 1280, height: 720 } });
    });
  }

  test('where the clipboard is refused the CSV is saved as a UTF-8 file with a byte order mark', async () => {
    const one = tables[0];
    await open(one.fragment, async (page) => {
      const target = await drawn(page, one);
      const cells = await cellsWithAwkwardText(target);
      const bytes = await saved(page, await buttonOf(target, '复制 CSV'));
      assert.deepEqual([...bytes.subarray(0, 3)], [0xef, 0xbb, 0xbf]);
      assert.deepEqual(parseCsv(bytes.subarray(3).toString('utf8')), cells);
      assert.match(await page.getByRole('status').filter({ hasText: /CSV/ }).textContent(), /剪贴板/);
    }, { initScript: recordClipboard, initArgument: true });
  });

  for (const one of pictures) {
    test(`${one.fragment}: ${one.selector} saves as SVG with its elements and as PNG at twice its size`, async () => {
      await open(one.fragment, async (page) => {
        const target = await drawn(page, one);
        const svg = (await saved(page, await buttonOf(target, '保存 SVG'))).toString('utf8');
        // The picture's elements, each as its name and its own text, in the page and in the file.
        const { shown, inFile, error } = await target.evaluate((picture, text) => {
          const elements = (root) => Array.from(root.querySelectorAll('*'), (element) =>
            `${element.localName} ${Array.from(element.childNodes).filter((node) => node.nodeType === 3).map((node) => node.data).join('')}`);
          const file = new DOMParser().parseFromString(text, 'image/svg+xml');
          const copy = file.documentElement.querySelector(picture.localName === 'svg' ? 'svg' : 'foreignObject > *');
          return {
            error: file.querySelector('parsererror')?.textContent ?? (file.documentElement.localName === 'svg' ? null : file.documentElement.localName),
            shown: elements(picture),
            inFile: copy ? elements(copy) : [],
          };
        }, svg);
        assert.equal(error, null);
        assert.ok(shown.length > 10, `only ${shown.length} elements`);
        assert.deepEqual(inFile, shown);

        const box = await target.evaluate((picture) => picture.getBoundingClientRect().toJSON());
        const size = pngSize(await saved(page, await buttonOf(target, '保存 PNG')));
        assert.deepEqual(size, { width: 2 * Math.ceil(box.width), height: 2 * Math.ceil(box.height) });
      });
    });
  }

  test('the buttons are named in English with what they export', async () => {
    await open('view=round&round=5&lang=en', async (page) => {
      const target = await drawn(page, { selector: 'table.halves' });
      assert.equal(await (await buttonOf(target, 'Copy as CSV')).getAttribute('aria-label'), 'Copy as CSV: L and R after each round');
      const diagram = await drawn(page, { selector: 'svg.des-diagram' });
      assert.match(await (await buttonOf(diagram, 'Save PNG')).getAttribute('aria-label'), /^Save PNG: .*round 5/);
    });
  });

  test('the buttons are renamed when their picture or table is: the diagram\'s step, an S-box\'s caption', async () => {
    await open('view=round&round=5', async (page) => {
      const diagram = await drawn(page, { selector: 'svg.des-diagram' });
      const sBox = await drawn(page, { selector: 'figure.sbox table' });
      const caption = () => sBox.locator('caption').textContent();
      const before = await caption();
      await page.keyboard.press('ArrowRight');
      await eventually(async () => assert.match(await (await buttonOf(diagram, '保存 SVG')).getAttribute('aria-label'), /第 6 轮/));
      await eventually(async () => assert.notEqual(await caption(), before));
      assert.equal(await (await buttonOf(sBox, '复制 CSV')).getAttribute('aria-label'), `复制 CSV：${await caption()}`);
    });
  });

  test('at a phone\'s width the buttons are at least 24 px, and printed they are left out', async () => {
    await open('view=round&round=5', async (page) => {
      await drawn(page, { selector: 'table.halves' });
      const buttons = page.locator('.export-button');
      assert.ok(await buttons.count() > 3);
      for (const box of await buttons.evaluateAll((all) => all.map((button) => button.getBoundingClientRect().toJSON()))) {
        assert.ok(box.width >= 24 && box.height >= 24, `a button of ${box.width} x ${box.height} px`);
      }
      await page.emulateMedia({ media: 'print' });
      assert.equal(await page.locator('.export-bar').filter({ visible: true }).count(), 0);
    }, { viewport: { width: 390, height: 844 } });
  });
});
