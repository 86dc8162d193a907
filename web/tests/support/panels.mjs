// Working the panels view as a student does, found by the names a screen reader reads, and what
// the native panel logic (morrowgate-cli --as-panel) puts in the same box.
import assert from 'node:assert/strict';
import { cliJson } from './native.mjs';
import { eventually } from './guarded_page.mjs';

export const panelTitles = { standard: '标准加解密', tail: '尾数处理改进加解密' };
export const formLabels = { hex: '密文以十六进制显示', binary: '密文以二进制显示', chars: '密文以字符显示' };
export const codePageLabels = { gbk: 'GBK（代码页 936）', 'utf-8': 'UTF-8' };

export function panelOf(page, name) {
  return page.getByRole('region', { name: panelTitles[name], exact: true });
}

export function boxOf(panel, label) {
  return panel.getByRole('textbox', { name: label, exact: true });
}

// Types the key and the plaintext into a panel, picks the form and the code page, and presses
// Encrypt.
export async function encryptIn(page, { panel, form, codePage, key, text }) {
  await page.getByRole('radio', { name: codePageLabels[codePage], exact: true }).check();
  const region = panelOf(page, panel);
  await boxOf(region, '密钥').fill(key);
  await boxOf(region, '明文').fill(text);
  await region.getByRole('radio', { name: formLabels[form], exact: true }).check();
  await region.getByRole('button', { name: '加密', exact: true }).click();
  return region;
}

// The bytes of a box as the native panel logic leaves them, as a Buffer.
export function nativeBox(command, { panel, form, codePage, key, text, hex }) {
  const input = hex === undefined ? ['--text', text] : ['--hex', hex];
  const answer = cliJson([command, '--as-panel', '--mode', panel === 'standard' ? 'block' : 'tail',
    '--form', form, '--encoding', codePage, '--key', key, ...input]);
  return Buffer.from(answer.box_hex, 'hex');
}

// The text a box holding these bytes shows; the cases are chosen so that the bytes decode with no
// loss, which is checked.
export function textOfBytes(bytes, codePage) {
  return new TextDecoder(codePage, { fatal: true }).decode(bytes);
}

// The panel's byte view beside a box: "N 字节：XX XX …" for the first 64 bytes.
export async function expectByteView(region, boxLabel, bytes) {
  const view = region.locator(`output[for="${await boxOf(region, boxLabel).getAttribute('id')}"]`);
  await eventually(async () => {
    const text = (await view.textContent()).trim();
    const [count, digits = ''] = text.split('：');
    assert.equal(Number.parseInt(count, 10), bytes.length, `byte count of ${boxLabel}: ${text}`);
    const shown = digits.replace('…', '').trim().split(/\s+/).filter(Boolean).join('');
    assert.equal(shown, bytes.subarray(0, 64).toString('hex').toUpperCase(), `bytes of ${boxLabel}`);
  });
}
