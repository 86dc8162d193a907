// A drawn state of each view of the page, for the tests that go through them all.
import assert from 'node:assert/strict';
import { eventually } from './guarded_page.mjs';

// A drawn state of each view, and what shows that it is drawn.
export const views = [
  { fragment: 'view=round&round=5', ready: (page) => page.getByLabel('K5', { exact: true }) },
  { fragment: 'view=round&round=17&decrypt=1&rules=reverse', ready: (page) => page.getByLabel('output', { exact: true }) },
  { fragment: 'view=panels', ready: (page) => page.getByRole('region', { name: /^(尾数处理改进加解密|Tail encryption)$/ }) },
  { fragment: 'view=avalanche&flip=key:3', ready: (page) => page.getByRole('img', { name: /(不同的位数|differ after each round)[：:] ?\d/ }) },
  // The search view's buttons take their states once its first check of the fields is done.
  { fragment: 'view=search', ready: (page) => page.getByRole('button', { name: /^(停止|Stop)$/, disabled: true }) },
  { fragment: 'view=key&key=0101010101010101', ready: (page) => page.getByRole('table', { name: /(的性质|^Facts of the key 0101010101010101)$/ }) },
  { fragment: 'view=sbox&box=5&table=lat&cell=16,15', ready: (page) => page.getByRole('table', { name: /^S5[：:] ?a = 16/ }) },
  { fragment: 'view=complement', ready: (page) => page.getByLabel('output (~K, ~B)', { exact: true }) },
  { fragment: 'view=double', ready: (page) => page.getByRole('table', { name: /^(工作量与内存|Work and memory)$/ }) },
  { fragment: 'view=guide', ready: (page) => page.getByRole('button', { name: /^(载入教科书示例|Load the textbook example)/ }) },
  { fragment: 'view=wiring&table=E', ready: (page) => page.getByRole('cell', { name: 'E out 48', exact: true }) },
  // The attack views run their attack when opened; drawn once its key is in the table.
  { fragment: 'view=differential', ready: (page) => page.getByRole('cell', { name: /^(找到的密钥|Key found)$/ }) },
  { fragment: 'view=linear&rounds=3', ready: (page) => page.getByRole('cell', { name: /^(找到的密钥|Key found)$/ }) },
];

export async function whenDrawn(page, view) {
  await eventually(async () => assert.ok(await view.ready(page).first().isVisible()));
}
