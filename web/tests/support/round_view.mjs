// What the round view must show at each step, by accessible name, and how to read it.
import assert from 'node:assert/strict';
import { eventually } from './guarded_page.mjs';

// [accessible name, value] of every value that the view shows at round (0 for IP, 1 to 16, 17 for
// the output), from a full set of named steps (see native.mjs's fipsTrace); a name that steps
// lacks is left out. Deciphering, round i takes K(17-i), which the view names so; steps holds the
// round keys in the order used.
export function valuesAt(steps, round, { decrypt = false } = {}) {
  const named = [];
  const add = (name, step) => {
    if (steps.has(step)) named.push([name, steps.get(step)]);
  };
  if (round === 17) {
    add('output', 'OUTPUT');
    return named;
  }
  for (const name of ['C', 'D', 'L', 'R']) add(`${name}${round}`, `${name}${round}`);
  if (round >= 1) {
    add(`K${decrypt ? 17 - round : round}`, `K${round}`);
    add('E', `E${round}`);
    add('E⊕K', `EK${round}`);
    add('S', `S${round}`);
    add('f', `F${round}`);
  }
  return named;
}

// The published worked example's fields under the names of the round view's steps: IP is L0 R0,
// and L_i is R_(i-1).
export function workedExampleSteps(example) {
  const steps = new Map(example);
  steps.set('L0', example.get('IP').slice(0, 8));
  steps.set('R0', example.get('IP').slice(8));
  for (let i = 1; i <= 16; ++i) steps.set(`L${i}`, steps.get(`R${i - 1}`));
  steps.set('OUTPUT', example.get('CIPHER'));
  return steps;
}

// The hexadecimal text of the visible element(s) named name; all of them must agree.
export async function shownValue(page, name) {
  const texts = await page
    .getByLabel(name, { exact: true })
    .filter({ visible: true })
    .allTextContents();
  assert.ok(texts.length > 0, `nothing visible is named ${name}`);
  const values = [...new Set(texts.map((text) => text.replace(/\s+/g, '').toUpperCase()))];
  assert.equal(values.length, 1, `the elements named ${name} show different values: ${values}`);
  return values[0];
}

// Waits until every value of the round is shown as expected.
export async function expectRound(page, steps, round, options) {
  const expected = valuesAt(steps, round, options);
  assert.ok(expected.length > 0);
  await eventually(async () => {
    for (const [name, value] of expected) {
      assert.equal(await shownValue(page, name), value, `${name} at round ${round}`);
    }
  });
}

export function roundLink({ key, input, round, rules, decrypt }) {
  let fragment = `view=round&key=${key}&input=${input}`;
  if (decrypt) fragment += '&decrypt=1';
  if (rules) fragment += `&rules=${rules}`;
  return `${fragment}&round=${round}`;
}
