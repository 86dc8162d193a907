// A bit clicked in the avalanche view gives the command line's counts (morrowgate-cli avalanche
// --json): the bits of L R that differ after each round and in the output, under any rotation
// table; a parity bit of the key changes nothing and is said to; and over N random keys and blocks
// from a seed, the same mean, minimum and maximum per round.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { eventually } from './support/guarded_page.mjs';
import { cli, cliJson } from './support/native.mjs';
import { describeEachWay } from './support/page_ways.mjs';

const bitName = { plain: '明文', key: '密钥' };

// The counts that the chart's accessible name lists, after each round and then the output.
async function chartCounts(page) {
  const chart = page.getByRole('img', { name: /^每轮后 L R 中不同的位数：/ });
  const name = await chart.getAttribute('aria-label');
  return name.split('：')[1].split(',').map(Number);
}

function cliArgs({ key, input, rules }) {
  return ['--key-hex', key, '--hex', input, ...(rules ? ['--rules', rules] : [])];
}

const flips = [
  { target: 'plain', bit: 1, key: '133457799BBCDFF1', input: '0123456789ABCDEF' },
  { target: 'plain', bit: 64, key: '0E329232EA6D0D73', input: '8787878787878787' },
  { target: 'key', bit: 10, key: '133457799BBCDFF1', input: '0123456789ABCDEF', rules: 'reverse' },
  { target: 'key', bit: 57, key: 'A1B2C3D4E5F60718', input: '00FF00FF12345678', rules: 'reverse,swap' },
  { target: 'key', bit: 8, key: '133457799BBCDFF1', input: '0123456789ABCDEF', parity: true },
];

describeEachWay('the avalanche view', ({ open }) => {
  for (const flip of flips) {
    const what = `${flip.target} bit ${flip.bit}${flip.rules ? ` under ${flip.rules}` : ''}`;
    test(`clicking ${what} gives the command line's counts`, async () => {
      const expected = cliJson(['avalanche', ...cliArgs(flip), '--flip', `${flip.target}:${flip.bit}`]);
      const counts = [...expected.rounds, expected.output_distance];
      if (flip.parity) assert.deepEqual(counts, Array(17).fill(0));
      const rules = flip.rules ? `&rules=${flip.rules}` : '';
      await open(`view=avalanche&key=${flip.key}&input=${flip.input}${rules}`, async (page) => {
        const bit = page.getByRole('button', { name: new RegExp(`^${bitName[flip.target]}第 ${flip.bit} 位 [01]$`) });
        const before = await bit.getAttribute('aria-label');
        await bit.click();
        await eventually(async () => assert.deepEqual(await chartCounts(page), counts));
        // The clicked bit now shows the other value and is pressed.
        const pressed = page.getByRole('button', { name: new RegExp(`^${bitName[flip.target]}第 ${flip.bit} 位`), pressed: true });
        assert.equal(await pressed.getAttribute('aria-label'), before.replace(/[01]$/, (v) => String(1 - v)));
        const note = page.getByText(/^翻转.+第 \d+ 位：/);
        if (flip.parity) assert.match(await note.textContent(), /奇偶校验位.*都不变/);
        else assert.match(await note.textContent(), new RegExp(`密文有 ${expected.output_distance} 位不同`));
      });
    });
  }

  // The tallies the page shows for a count and a seed, once it shows them.
  async function sampledRows(page, samples, seed) {
    await page.getByRole('textbox', { name: '样本数 N', exact: true }).fill(String(samples));
    await page.getByRole('textbox', { name: '种子', exact: true }).fill(seed);
    await page.getByRole('button', { name: '运行', exact: true }).click();
    const table = page.getByRole('table', { name: `${samples} 组随机密钥和分组（种子 ${seed}）` });
    await eventually(async () => assert.equal(await table.count(), 1));
    return table.locator('tbody tr').evaluateAll((trs) =>
      trs.map((tr) => [...tr.children].map((cell) => cell.textContent.trim())));
  }

  function expectTallies(rows, expected) {
    const tallies = [...expected.rounds, expected.output];
    assert.equal(rows.length, 17);
    rows.forEach(([, mean, min, max], i) => {
      assert.deepEqual([Number(mean), Number(min), Number(max)],
        [Number(tallies[i].mean.toFixed(2)), tallies[i].min, tallies[i].max], `row ${i + 1}`);
    });
  }

  test('over random keys and blocks from a seed: the mean, minimum and maximum per round', async () => {
    const expected = cliJson(['avalanche', '--flip', 'key:20', '--samples', '40', '--seed', '7', '--rules', 'swap']);
    await open('view=avalanche&rules=swap&flip=key:20', async (page) => {
      expectTallies(await sampledRows(page, 40, '7'), expected);
    });
  });

  // The seeds the CLI takes, the whole 64-bit range written with any number of digits, and the
  // first it refuses.
  const largestSeed = String(2n ** 64n - 1n);
  const tooLargeSeed = String(2n ** 64n);
  test(`seeds as the CLI takes them: ${largestSeed}, 7 with leading zeros, not ${tooLargeSeed}`, async () => {
    await open('view=avalanche&flip=plain:3', async (page) => {
      for (const seed of [largestSeed, '0000000000000000000000007']) {
        expectTallies(await sampledRows(page, 5, seed),
          cliJson(['avalanche', '--flip', 'plain:3', '--samples', '5', '--seed', seed]));
      }
      assert.throws(() => cli(['avalanche', '--flip', 'plain:3', '--samples', '5', '--seed', tooLargeSeed]),
        'the CLI refuses the seed');
      const seedField = page.getByRole('textbox', { name: '种子', exact: true });
      await seedField.fill(tooLargeSeed);
      await page.getByRole('button', { name: '运行', exact: true }).click();
      await eventually(async () => assert.equal(await seedField.getAttribute('aria-invalid'), 'true'));
      assert.equal(await page.getByRole('table', { name: /组随机密钥和分组/ }).count(), 0);
      // The module behind the view refuses it too, rather than taking the largest seed for it.
      const answer = await page.evaluate((seed) => morrowgate.engine.sampleTallies(
        { reverse: false, swap: false }, { target: 'plain', bit: 3 }, 5, seed), tooLargeSeed);
      assert.ok(answer.error, `the module answers ${JSON.stringify(answer).slice(0, 80)}`);
    });
  });
});
