// The complementation view gives the command line's answer (morrowgate-cli complement --json):
// both ciphertexts, their XOR and that the property holds, under all four rotation tables; its two
// runs show, round by round, the values of the test kit's FIPS 46-3 DES (fips_trace) for the key and
// block and for their complements; bad input computes nothing; and the view passes axe-core.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { seriousViolations } from './support/axe.mjs';
import { eventually } from './support/guarded_page.mjs';
import { cliJson, fipsTrace } from './support/native.mjs';
import { describeEachWay } from './support/page_ways.mjs';

const cases = [
  { key: '133457799BBCDFF1', input: '0123456789ABCDEF' },
  { key: '0E329232EA6D0D73', input: '8787878787878787', rules: 'reverse' },
  { key: 'A1B2C3D4E5F60718', input: '00FF00FF12345678', rules: 'swap' },
  { key: '3B3898371520F75E', input: '922FB510C71F436E', rules: 'reverse,swap' },
];

const complemented = (hex) => [...hex].map((digit) => (15 - parseInt(digit, 16)).toString(16).toUpperCase()).join('');
const runs = ['(K, B)', '(~K, ~B)'];
const value = (page, name) => page.getByLabel(name, { exact: true }).textContent();

describeEachWay('the complementation view', ({ open }) => {
  for (const { key, input, rules } of cases) {
    test(`${key} ${input}${rules ? ` under ${rules}` : ''}: the command line's answer and the kit's rounds for both runs`, async () => {
      const expected = cliJson(['complement', '--key-hex', key, '--hex', input, ...(rules ? ['--rules', rules] : [])]);
      assert.equal(expected.holds, true);
      const steps = [fipsTrace(key, input, { rules }), fipsTrace(complemented(key), complemented(input), { rules })];
      await open(`view=complement&key=${key}&input=${input}${rules ? `&rules=${rules}` : ''}`, async (page) => {
        await eventually(async () => assert.equal(await value(page, `output ${runs[0]}`), expected.output));
        assert.equal(await value(page, `output ${runs[1]}`), expected.complement_output);
        assert.equal(await value(page, 'XOR'), expected.xor);
        assert.equal(await value(page, '互补性质成立'), '是');
        assert.equal(await value(page, `key ${runs[1]}`), complemented(key));
        assert.equal(await value(page, `input ${runs[1]}`), complemented(input));
        for (let run = 0; run < 2; ++run) {
          for (let i = 0; i <= 16; ++i) {
            assert.equal(await value(page, `L${i} ${runs[run]}`), steps[run].get(`L${i}`), `L${i} ${runs[run]}`);
            assert.equal(await value(page, `R${i} ${runs[run]}`), steps[run].get(`R${i}`), `R${i} ${runs[run]}`);
            if (i === 0) continue;
            assert.equal(await value(page, `K${i} ${runs[run]}`), steps[run].get(`K${i}`), `K${i} ${runs[run]}`);
            assert.equal(await value(page, `E⊕K${i} ${runs[run]}`), steps[run].get(`EK${i}`), `E⊕K${i} ${runs[run]}`);
          }
        }
        for (let i = 1; i <= 16; ++i) {
          assert.equal(await value(page, `第 ${i} 轮互为反码`), expected.rounds_complemented[i - 1] ? '是' : '否');
        }
      });
    });
  }

  test('a bad block computes nothing and says why; mending it shows the runs again', async () => {
    await open('view=complement', async (page) => {
      await eventually(async () => assert.equal(await page.getByLabel(`output ${runs[0]}`, { exact: true }).count(), 1));
      const field = page.getByRole('textbox', { name: '输入分组（十六进制）', exact: true });
      await field.fill('0123456789ABCDE');
      await eventually(async () => assert.equal(await field.getAttribute('aria-invalid'), 'true'));
      assert.equal(await page.getByLabel(`output ${runs[0]}`, { exact: true }).count(), 0);
      assert.match(await page.getByText('请先改正上面的密钥或输入分组。').textContent(), /改正/);
      await field.fill('0123456789ABCDEF');
      await eventually(async () => assert.equal(await value(page, `output ${runs[0]}`), '85E813540F0AB405'));
    });
  });

  for (const lang of ['zh', 'en']) {
    test(`${lang}: complements are overlined, not written with ~; 2⁵⁵ and a link to the key search`, async () => {
      await open(`view=complement&key=${cases[1].key}${lang === 'en' ? '&lang=en' : ''}`, async (page) => {
        await eventually(async () => assert.equal(await page.getByLabel(`output ${runs[0]}`, { exact: true }).count(), 1));
        assert.doesNotMatch(await page.locator('main').innerText(), /~/);
        const lines = await page.locator('main .overline').evaluateAll((marks) =>
          marks.map((mark) => getComputedStyle(mark).textDecorationLine));
        assert.ok(lines.length >= 10 && lines.every((line) => line === 'overline'), String(lines));
        assert.match(await page.locator('main p.search-half').innerText(), /2⁵⁵/);
        await page.locator('main p.search-half a').click();
        await eventually(async () => assert.match(page.url(), /view=search(&|$)/));
        await eventually(async () => assert.equal(await page.getByRole('link', { name: lang === 'en' ? 'Key search' : '密钥搜索', exact: true }).getAttribute('aria-current'), 'page'));
      });
    });
  }

  for (const lang of ['zh', 'en']) {
    test(`${lang}, at a phone's width too: axe-core finds no serious violation`, async () => {
      for (const viewport of [{ width: 1280, height: 900 }, { width: 390, height: 844 }]) {
        await open(`view=complement&rules=reverse${lang === 'en' ? '&lang=en' : ''}`, async (page) => {
          await eventually(async () => assert.equal(await page.getByLabel(`output ${runs[1]}`, { exact: true }).count(), 1));
          assert.deepEqual(await seriousViolations(page), []);
        }, { viewport });
      }
    });
  }
});
