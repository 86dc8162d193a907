// The key facts view's list of keys with few round keys, judged by the test kit's DES (fips_trace):
// grouped as weak (one round key), semi-weak (two) and possibly weak (four) keys, each group the
// command line's keys, with the 4 bits that C0 and D0 repeat; only the weak keys open at first;
// the usual count of 48 possibly weak keys named and explained; for a weak key and a semi-weak
// pair, enciphering twice gives the block back; and the labels of the facts break between words
// only, at a phone's width.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { eventually } from './support/guarded_page.mjs';
import { cliJson, fipsTrace } from './support/native.mjs';
import { describeEachWay } from './support/page_ways.mjs';

const block = '0123456789ABCDEF';

// What the kit's DES makes of a key: how many distinct round keys, and the first 4 bits of C0 and
// of D0 (28 bits each, 7 hexadecimal digits).
function kitFacts(key, rules) {
  const steps = fipsTrace(key, block, { rules });
  const roundKeys = new Set(Array.from({ length: 16 }, (_, i) => steps.get(`K${i + 1}`)));
  const firstBits = (half) => parseInt(steps.get(half)[0], 16).toString(2).padStart(4, '0');
  return { distinct: roundKeys.size, halves: `${firstBits('C0')} ${firstBits('D0')}` };
}

const groupOf = (distinct) => (distinct === 1 ? 0 : distinct === 2 ? 1 : 2);
const ones = (bits) => [...bits].filter((bit) => bit === '1').length;

describeEachWay('the key facts view', ({ open }) => {
  for (const rules of ['', 'reverse']) {
    test(`the keys with few round keys${rules ? ` under ${rules}` : ''}: three folded groups of the command line's keys, as the kit's DES finds them`, async () => {
      const listed = cliJson(['keyinfo', '--list', ...(rules ? ['--rules', rules] : [])]).keys;
      const expected = [[], [], []];
      for (const { key } of listed) {
        const facts = kitFacts(key, rules);
        expected[groupOf(facts.distinct)].push([key, String(facts.distinct), facts.halves]);
      }
      await open(`view=key${rules ? `&rules=${rules}` : ''}`, async (page) => {
        const groups = page.locator('details.key-group');
        await eventually(async () => assert.equal(await groups.count(), 3));
        assert.deepEqual(await groups.evaluateAll((all) => all.map((group) => group.open)), [true, false, false]);
        const shown = await groups.evaluateAll((all) => all.map((group) =>
          [...group.querySelectorAll('tbody tr')].map((tr) => [...tr.cells].slice(0, 3).map((cell) => cell.textContent.trim()))));
        for (let i = 0; i < 3; ++i) {
          assert.deepEqual([...shown[i]].sort(), [...expected[i]].sort(), `group ${i}`);
        }
        const titles = await groups.locator('summary').allTextContents();
        assert.deepEqual(titles, [`弱密钥（${expected[0].length} 个）`, `半弱密钥（${expected[1].length} 个，${expected[1].length / 2} 对）`,
          `可能弱密钥（${expected[2].length} 个）`]);
        // The usual list: both halves with an even number of ones, and these come first.
        const usual = expected[2].filter(([, , halves]) => halves.split(' ').every((half) => ones(half) % 2 === 0)).length;
        const note = await groups.nth(2).locator('p.note').textContent();
        assert.match(note, new RegExp(`教科书通常只列 ${usual} 个`));
        assert.ok(shown[2].slice(0, usual).every(([, , halves]) => halves.split(' ').every((half) => ones(half) % 2 === 0)));
        await groups.nth(2).locator('summary').click();
        assert.equal(await groups.nth(2).evaluate((group) => group.open), true);
      });
    });
  }

  test('the usual count under the standard table is 48', async () => {
    await open('view=key', async (page) => {
      await eventually(async () => assert.equal(await page.locator('details.key-group').count(), 3));
      assert.match(await page.locator('details.key-group').nth(2).locator('p.note').textContent(), /通常只列 48 个/);
    });
  });

  const twice = [
    { key: '0101010101010101', second: '0101010101010101' },
    { key: 'E0E0E0E0F1F1F1F1', second: 'E0E0E0E0F1F1F1F1' },
    { key: '01FE01FE01FE01FE', second: 'FE01FE01FE01FE01' },
    { key: '1FE01FE00EF10EF1', second: 'E01FE01FF10EF10E' },
  ];
  for (const { key, second } of twice) {
    test(`${key}: enciphering under it and then ${second} gives the block back, as the kit's DES does`, async () => {
      const once = fipsTrace(key, block).get('OUTPUT');
      const back = fipsTrace(second, once).get('OUTPUT');
      assert.equal(back, block);
      await open(`view=key&key=${key}&input=${block}`, async (page) => {
        const value = (name) => page.locator('table.twice').getByLabel(name, { exact: true }).textContent();
        await eventually(async () => assert.equal(await value('once'), once));
        assert.equal(await value('x'), block);
        assert.equal(await value('twice'), back);
        assert.equal(await value('same'), '是');
      });
    });
  }

  test('a key that is neither weak nor semi-weak shows no double encipherment', async () => {
    await open('view=key&key=133457799BBCDFF1', async (page) => {
      await eventually(async () => assert.equal(await page.locator('table.facts').count(), 1));
      assert.equal(await page.locator('table.twice').count(), 0);
    });
  });

  for (const lang of ['zh', 'en']) {
    test(`${lang}, 390 px: the facts' labels break between words only`, async () => {
      await open(`view=key${lang === 'en' ? '&lang=en' : ''}`, async (page) => {
        await eventually(async () => assert.equal(await page.locator('table.facts th').count() > 0, true));
        // Each pair of neighbouring characters of a label that a line break parts, where the break
        // is at neither a space, an opening bracket, after a Chinese comma nor between two text
        // nodes (a <wbr>).
        const broken = await page.locator('table.facts th, .key-list th').evaluateAll((labels) => labels.flatMap((label) => {
          const found = [];
          const walker = document.createTreeWalker(label, NodeFilter.SHOW_TEXT);
          for (let text = walker.nextNode(); text; text = walker.nextNode()) {
            const top = (i) => {
              const range = document.createRange();
              range.setStart(text, i);
              range.setEnd(text, i + 1);
              return range.getClientRects()[0]?.top;
            };
            for (let i = 0; i + 1 < text.length; ++i) {
              const [a, b] = [text.data[i], text.data[i + 1]];
              if (/\s/.test(a) || /\s/.test(b) || '（('.includes(b) || '、，'.includes(a)) continue;
              if (Math.abs(top(i) - top(i + 1)) > 2) found.push(`${a}|${b} in ${label.textContent}`);
            }
          }
          return found;
        }));
        assert.deepEqual(broken, []);
      }, { viewport: { width: 390, height: 844 } });
    });
  }
});
