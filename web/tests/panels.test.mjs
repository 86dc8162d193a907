// The panels view gives, box for box, what the Windows program's own panel logic gives
// (morrowgate-cli --as-panel on the same code): the ciphertext box in each form, the plaintext box
// that Decrypt then fills, texts in code page 936 and in UTF-8, zero bytes in the ciphertext, and
// the tail panel's limit of 1023 bytes.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { eventually } from './support/guarded_page.mjs';
import { cli } from './support/native.mjs';
import { describeEachWay } from './support/page_ways.mjs';
import { shownValue } from './support/round_view.mjs';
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

// The ciphertext's bytes that a box in this form stands for: its digits read two (hexadecimal) or
// eight (binary) a byte, or in character form the box's own bytes.
function bytesOfBox(box, form) {
  if (form === 'chars') return box;
  const digits = box.toString('latin1');
  if (form === 'hex') return Buffer.from(digits, 'hex');
  return Buffer.from(digits.match(/.{8}/g).map((byte) => Number.parseInt(byte, 2)));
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
        await expectByteView(region, '密文', bytesOfBox(cipher, testCase.form));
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

  // What the panels do without a word in the Windows program, said beside the boxes.
  const cut = [
    { title: 'a standard panel\'s plaintext and key longer than a block', panel: 'standard', key: 'a longer key', text: 'Hello, world', plainCut: 4, keyCut: 4 },
    { title: 'a standard panel\'s GBK plaintext of 8 bytes and a short key', panel: 'standard', key: 'key', text: '明文明文', plainCut: 0, keyCut: 0 },
    { title: 'a tail panel\'s long key (its plaintext is not cut)', panel: 'tail', key: '一个长的密钥', text: 'Hello, world', plainCut: 0, keyCut: 4 },
  ];
  for (const testCase of cut) {
    test(`the notes beside the boxes: ${testCase.title}`, async () => {
      await open('view=panels', async (page) => {
        const region = await encryptIn(page, { ...testCase, form: 'hex', codePage: 'gbk' });
        const note = (box) => region.locator(`#${testCase.panel}-${box}-note`);
        const expected = (count) => (count === 0 ? '' : `只取前 8 个字节，其余 ${count} 个字节不起作用`);
        await eventually(async () => assert.ok((await note('key').textContent()).includes(expected(testCase.keyCut)),
          await note('key').textContent()));
        assert.ok((await note('plain').textContent()).includes(expected(testCase.plainCut)));
        if (testCase.keyCut === 0) assert.equal(await note('key').textContent(), '');
        if (testCase.plainCut === 0) assert.equal(await note('plain').textContent(), '');
      });
    });
  }

  for (const text of ['Hello, world', 'abcdefgh', 'short', '第79行：一段较长的明文']) {
    test(`the tail panel's hexadecimal form says how many zero bytes end it: ${text}`, async () => {
      const testCase = { panel: 'tail', form: 'hex', codePage: 'gbk', key: 'secret', text };
      const whole = bytesOfBox(nativeBox('encrypt', testCase), 'hex').length;
      const own = rawCipher(testCase).length;
      await open('view=panels', async (page) => {
        const region = await encryptIn(page, testCase);
        const note = region.locator('#tail-cipher-note');
        await eventually(async () => assert.equal(await boxOf(region, '密文').inputValue(), nativeBox('encrypt', testCase).toString('latin1')));
        const said = await note.textContent();
        if (whole === own) assert.equal(said, '');
        else assert.ok(said.includes(`密文有 ${own} 字节；十六进制形式按整块写出，末尾补了 ${whole - own} 个零字节，共 ${whole} 字节`), said);
      });
    });
  }

  test('a link opens the standard panel\'s block in the round view, whose output is the panel\'s ciphertext', async () => {
    const testCase = { panel: 'standard', form: 'hex', codePage: 'gbk', key: 'secret', text: 'Hello, world' };
    const cipher = nativeBox('encrypt', testCase).toString('latin1');
    // ASCII texts have the same bytes in code page 936; the key is completed by zero bytes.
    const block = (text) => Buffer.concat([Buffer.from(text, 'latin1'), Buffer.alloc(8)]).subarray(0, 8).toString('hex').toUpperCase();
    const keyHex = block(testCase.key);
    const inputHex = block(testCase.text);
    await open('view=panels', async (page) => {
      const region = await encryptIn(page, testCase);
      await region.getByRole('link', { name: /^在逐轮演示中查看这个分组/ }).click();
      await eventually(async () => assert.match(page.url(), /view=round/));
      assert.match(page.url(), new RegExp(`key=${keyHex}`, 'i'));
      assert.match(page.url(), new RegExp(`input=${inputHex}`, 'i'));
      await page.keyboard.press('End');
      await eventually(async () => assert.equal(await shownValue(page, 'output'), cipher));
    });
  });
});
