// The way in: the page opens on the guide, whose lesson path leads to each view and whose button
// loads the published worked example into the round view; every view opens with its two lines;
// the symbols carry their standard Chinese names, on hover and on keyboard focus; and the page's
// Chinese text names no command, which is said only in the closed "命令行" notes.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { eventually } from './support/guarded_page.mjs';
import { workedExample } from './support/native.mjs';
import { describeEachWay } from './support/page_ways.mjs';
import { expectRound, workedExampleSteps } from './support/round_view.mjs';

// The standard Chinese names of the symbols, as textbooks give them.
const standardNames = {
  IP: '初始置换 IP', FP: '逆初始置换 IP⁻¹', E: '扩展置换 E', P: 'P 置换', S: 'S 盒代换',
  PC1: '置换选择 PC-1', PC2: '置换选择 PC-2', K: '轮密钥', schedule: '密钥编排',
};

const tabViews = (page) => page.getByRole('navigation').getByRole('link')
  .evaluateAll((links) => links.map((link) => new URLSearchParams(new URL(link.href).hash.slice(1)).get('view')));

describeEachWay('the guide', ({ open }) => {
  test('a fragment that names no view opens the guide, and its lesson path opens each view in turn', async () => {
    await open('', async (page) => {
      const current = page.locator('nav a[aria-current="page"]');
      await eventually(async () => assert.equal(await current.textContent(), '入门'));
      const lessons = page.getByRole('list').first().getByRole('link');
      const names = await lessons.allTextContents();
      assert.deepEqual(names.map((name) => name.replace(/^\d+\. /, '')),
        ['逐轮演示', '密钥性质', '雪崩效应', 'S 盒差分与线性', '互补性质', '双重 DES', '密钥搜索', '差分分析', '线性分析']);
      await lessons.nth(2).click();
      await eventually(async () => assert.equal(await current.textContent(), '雪崩效应'));
      assert.match(page.url(), /#view=avalanche/);
    });
  });

  test('the example button loads the published worked example at step 0, whatever was set before', async () => {
    const example = workedExample();
    await open('view=guide&key=0000000000000000&input=FFFFFFFFFFFFFFFF&decrypt=1&rules=reverse', async (page) => {
      await page.getByRole('button', { name: /^载入教科书示例/ }).click();
      await eventually(async () => assert.equal(await page.getByLabel('密钥（十六进制）').inputValue(), example.get('KEY')));
      assert.equal(await page.getByLabel('输入分组（十六进制）').inputValue(), example.get('PLAIN'));
      assert.equal(await page.getByLabel('解密').isChecked(), false);
      assert.equal(await page.getByLabel('逆序').isChecked(), false);
      await expectRound(page, workedExampleSteps(example), 0);
    });
  });

  test('every view opens with two or three lines on what it shows and what to try', async () => {
    await open('', async (page) => {
      await eventually(async () => assert.ok((await tabViews(page)).length > 5));
      for (const view of await tabViews(page)) {
        await page.getByRole('navigation').getByRole('link').nth((await tabViews(page)).indexOf(view)).click();
        const lines = page.locator('main .view-intro p');
        await eventually(async () => {
          const count = await lines.count();
          assert.ok(count >= 2 && count <= 3, `${view}: ${count} lines`);
        });
        for (const text of await lines.allTextContents()) assert.ok(text.trim().length > 10, `${view}: "${text}"`);
      }
    });
  });

  for (const way of ['focus', 'hover']) {
    test(`each symbol of the guide shows its standard name and a definition on ${way}`, async () => {
      await open('view=guide', async (page) => {
        const terms = page.locator('main .term');
        await eventually(async () => assert.ok(await terms.count() >= Object.keys(standardNames).length));
        const seen = new Set();
        for (let i = 0; i < await terms.count(); ++i) {
          const term = terms.nth(i);
          const symbol = await term.getAttribute('data-term');
          if (way === 'focus') await term.focus();
          else await term.hover();
          const tip = page.getByRole('tooltip');
          await eventually(async () => assert.ok(await tip.isVisible()));
          const description = await term.evaluate((node) => document.getElementById(node.getAttribute('aria-describedby'))?.textContent);
          assert.equal(description, await tip.textContent());
          if (standardNames[symbol]) {
            assert.ok(description.startsWith(standardNames[symbol]), `${symbol}: ${description}`);
            seen.add(symbol);
          }
          assert.ok(description.length > (standardNames[symbol] ?? symbol).length + 10, `${symbol} has no definition`);
        }
        assert.deepEqual([...seen].sort(), Object.keys(standardNames).sort());
      });
    });
  }

  test('no view names a command in its text; the command line is said in closed notes', async () => {
    await open('', async (page) => {
      await eventually(async () => assert.ok((await tabViews(page)).length > 5));
      let notes = 0;
      for (const view of await tabViews(page)) {
        await page.getByRole('navigation').getByRole('link').nth((await tabViews(page)).indexOf(view)).click();
        await eventually(async () => assert.ok(await page.locator('main .view-intro').isVisible()));
        const text = await page.locator('main').evaluate((main) => {
          const copy = main.cloneNode(true);
          for (const note of copy.querySelectorAll('details.cli-note')) note.remove();
          return copy.textContent;
        });
        assert.doesNotMatch(text, /morrowgate-cli|命令行\s*[a-z]/, view);
        for (const note of await page.locator('main details.cli-note').all()) {
          assert.equal(await note.getAttribute('open'), null, `${view}: an open note`);
          assert.equal((await note.locator('summary').textContent()).trim(), '命令行');
          ++notes;
        }
      }
      assert.ok(notes >= 4, `${notes} notes`);
    });
  });
});
