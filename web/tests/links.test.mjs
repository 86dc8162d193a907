// A link opens the page at the state it names (view, key, input, decrypt, rules, round), and the
// page keeps its state in the address, so that the address of what a student sees opens the same.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { eventually } from './support/guarded_page.mjs';
import { cliJson, fipsTrace } from './support/native.mjs';
import { describeEachWay } from './support/page_ways.mjs';
import { expectRound, roundLink } from './support/round_view.mjs';

const roundStates = [
  { key: '133457799BBCDFF1', input: '0123456789ABCDEF', round: 7 },
  { key: '0E329232EA6D0D73', input: '8787878787878787', round: 0, rules: 'swap' },
  { key: 'A1B2C3D4E5F60718', input: '00FF00FF12345678', round: 17, rules: 'reverse,swap', decrypt: true },
  { key: '3B3898371520F75E', input: '922FB510C71F436E', round: 12, rules: 'reverse', decrypt: true },
  // Each rule is applied in turn to the table, as --rules does: a rule given twice undoes itself.
  { key: '133457799BBCDFF1', input: '0123456789ABCDEF', round: 5, rules: 'reverse,reverse' },
  { key: '0E329232EA6D0D73', input: '8787878787878787', round: 9, rules: 'swap,reverse,swap' },
];

// Whether a list of rules leaves the rule in force: an odd number of times given.
const inForce = (rules, rule) => rules.split(',').filter((given) => given === rule).length % 2 === 1;

// The settings and the stepper as they show the state.
async function expectSettings(page, { key, input, round, rules = '', decrypt = false }) {
  const checkbox = (name) => page.getByRole('checkbox', { name, exact: true });
  await eventually(async () => {
    assert.equal(await page.getByRole('textbox', { name: '密钥（十六进制）' }).inputValue(), key);
    assert.equal(await page.getByRole('textbox', { name: '输入分组（十六进制）' }).inputValue(), input);
    assert.equal(await checkbox('解密').isChecked(), decrypt);
    assert.equal(await checkbox('逆序').isChecked(), inForce(rules, 'reverse'));
    assert.equal(await checkbox('前后调换').isChecked(), inForce(rules, 'swap'));
    assert.equal(await page.getByRole('slider', { name: '步' }).inputValue(), String(round));
    assert.equal(await page.getByRole('link', { name: '逐轮演示' }).getAttribute('aria-current'), 'page');
  });
}

// A table's body rows as arrays of cell texts.
function rowsOf(table) {
  return table.locator('tbody tr').evaluateAll((rows) =>
    rows.map((row) => [...row.children].map((cell) => cell.textContent.trim())));
}

describeEachWay('links', ({ open }) => {
  for (const state of roundStates) {
    test(`${roundLink(state)} opens at that round`, async () => {
      const steps = fipsTrace(state.key, state.input, state);
      await open(roundLink(state), async (page) => {
        await expectSettings(page, state);
        await expectRound(page, steps, state.round, state);
      });
    });
  }

  test('the address follows the steps, and opening it shows the same step', async () => {
    const state = { key: '133457799BBCDFF1', input: '0123456789ABCDEF', round: 3, rules: 'reverse' };
    const steps = fipsTrace(state.key, state.input, state);
    let address;
    await open(roundLink({ ...state, round: 0 }), async (page) => {
      await expectRound(page, steps, 0);
      for (let i = 0; i < 3; ++i) await page.keyboard.press('ArrowRight');
      await expectRound(page, steps, 3);
      address = page.url();
    });
    const fragment = new URL(address).hash.slice(1);
    assert.match(fragment, /round=3/);
    await open(fragment, async (page) => {
      await expectSettings(page, state);
      await expectRound(page, steps, 3);
    });
  });

  for (const [view, title] of [['panels', '三个面板'], ['avalanche', '雪崩效应'], ['key', '密钥性质']]) {
    test(`view=${view} opens that view`, async () => {
      await open(`view=${view}`, async (page) => {
        await eventually(async () => {
          assert.equal(await page.getByRole('link', { name: title }).getAttribute('aria-current'), 'page');
          assert.equal(await page.getByRole('main').getAttribute('aria-label'), title);
        });
      });
    });
  }

  test('view=key with a key and rules gives the command line\'s key facts', async () => {
    const key = '01FE01FE01FE01FE';
    const facts = cliJson(['keyinfo', '--key-hex', key, '--rules', 'reverse']);
    await open(`view=key&key=${key}&rules=reverse`, async (page) => {
      const table = page.getByRole('table', { name: `密钥 ${key} 的性质` });
      await eventually(async () => assert.equal(await table.count(), 1));
      const rows = new Map((await rowsOf(table)).map(([name, value]) => [name, value]));
      assert.equal(rows.get('不同轮密钥的个数'), String(facts.distinct_round_keys));
      assert.equal(rows.get('弱密钥'), facts.weak ? '是' : '否');
      assert.equal(rows.get('半弱密钥对的另一个'), facts.semi_weak_partner ?? '无');
      assert.equal(rows.get('奇校验形式'), facts.odd_parity_key);
      assert.ok(rows.get('PC-1 所取的 56 位（C0 D0）').startsWith(facts.effective));
      const roundKeys = await rowsOf(page.getByRole('table', { name: '16 个轮密钥' }));
      assert.deepEqual(roundKeys.map(([, value]) => value), facts.round_keys);
    });
  });

  test('flip=plain:5 opens the avalanche view with that bit flipped', async () => {
    const expected = cliJson(['avalanche', '--key-hex', '133457799BBCDFF1', '--hex', '0123456789ABCDEF', '--flip', 'plain:5']);
    await open('view=avalanche&flip=plain:5', async (page) => {
      await eventually(async () => {
        const pressed = page.getByRole('button', { pressed: true });
        assert.match(await pressed.getAttribute('aria-label'), /^明文第 5 位 [01]$/);
        const chart = page.getByRole('img', { name: /^每轮后 L R 中不同的位数：/ });
        assert.equal((await chart.getAttribute('aria-label')).split('：')[1],
          [...expected.rounds, expected.output_distance].join(', '));
      });
    });
  });
});
