// The panels view gives, box for box, what the Windows program's own panel logic gives
// (morrowgate-cli --as-panel on the same code): the ciphertext box in each form, the plaintext box
// that Decrypt then fills, texts in code page 936 and in UTF-8, zero bytes in the ciphertext, and
// the tail panel's limit of 1023 bytes.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { eventually } from './support/guarded_page.mjs';
import { cli } from './support/native.mjs';
import { describeEachWay } from './support/page_ways.mjs';
import {
  boxOf,
  encryptIn,
  expectByteView,
  nativeBox,
  textOfBytes,
} from './support/panels.mjs';

// Texts as typed; the title says why each is here. zeroByte: the ciphertext holds a zero byte
// (checked); undecipherable: the character box lost the bytes after its zero byte, so Decrypt
// gives no text to compare.
const cases = [
  { title: 'ASCII key and text, more than a block', panel: 'standard', form: 'hex', codePage: 'gbk', key: 'secret', text: 'Hello, world' },
  { title: 'GBK key and text, a zero byte in the ciphertext', panel: 'standard', form: 'binary', codePage: 'gbk', key: '密钥', text: '明文1', zeroByte: true },
  { title: 'character form cut at the zero byte', panel: 'standard', form: 'chars', codePage: 'gbk', key: '密钥', text: '明文1', zeroByte: true, undecipherable: true },
  { title: 'UTF-8 texts', panel: 'standard', form: 'hex', codePage: 'utf-8', key: 'ключ', text: 'héllo wörld' },
  { title: 'a short ciphertext, its box completed with zero bytes', panel: 'tail', form: 'hex', codePage: 'gbk', key: 'secret', text: 'Hello, world' },
  { title: 'GBK text, a zero byte in the ciphertext', panel: 'tail', form: 'hex', codePage: 'gbk', key: '密钥', text: '第79行：一段较长的明文', zeroByte: true },
  { title: 'character form cut at the zero byte', panel: 'tail', form: 'chars', codePage: 'gbk', key: '密钥', text: '第79行：一段较长的明文', zeroByte: true, undecipherable: true },
  { title: 'GBK text with a tail, character form', panel: 'tail', form: 'chars', codePage: 'gbk', key: '密钥', text: '明文第2行' },
  { title: 'GBK text of exactly 1023 bytes', panel: 'tail', form: 'hex', codePage: 'gbk', key: '密钥', text: `${'汉'.repeat(511)}a` },
  { title: 'ASCII text of exactly 1023 bytes', panel: 'tail', form: 'hex', codePage: 'gbk', key: 'key', text: 'abcdefghij'.repeat(102) + 'xyz' },
];

// The ciphertext's own bytes, as the exact forms give them.
function rawCipher({ panel, codePage, key, text }) {
  return cli(['encrypt', '--mode', panel === 'standard' ? 'block' : 'tail', '--form', 'raw',
    '--encoding', codePage, '--key', key, '--text', text]);
}

function expectedText(bytes, { form, codePage }) {
  return form === 'chars' ? textOfBytes(bytes, codePage) : bytes.toString('latin1');
}

describeEachWay('the panels', ({ open }) => {
  for (const testCase of cases) {
    test(`${testCase.panel} panel, ${testCase.form} form: ${testCase.title}`, async () => {
      const cipher = nativeBox('encrypt', testCase);
      if (testCase.zeroByte) assert.ok(rawCipher(testCase).includes(0), 'no zero byte');
      await open('view=panels', async (page) => {
        const region = await encryptIn(page, testCase);
        const cipherBox = boxOf(region, '密文');
        await eventually(async () =>
          assert.equal(await cipherBox.inputValue(), expectedText(cipher, testCase)));
        await expectByteView(region, '密文', cipher);
        if (testCase.undecipherable) return;
        const plain = nativeBox('decrypt', { ...testCase, hex: cipher.toString('hex') });
        await region.getByRole('button', { name: '清空明文', exact: true }).click();
        await eventually(async () => assert.equal(await boxOf(region, '明文').inputValue(), ''));
        await region.getByRole('button', { name: '解密', exact: true }).click();
        await eventually(async () =>
          assert.equal(await boxOf(region, '明文').inputValue(), textOfBytes(plain, testCase.codePage)));
        await expectByteView(region, '明文', plain);
      });
    });
  }
});
