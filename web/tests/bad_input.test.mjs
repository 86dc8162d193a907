// Bad input gives a short message next to its field, in the page's language, tied to the field for
// a screen reader (aria-describedby, aria-invalid), and nothing is computed from it; mending the
// input takes the message away. The guard fails any case where the page throws instead.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { eventually } from './support/guarded_page.mjs';
import { describeEachWay } from './support/page_ways.mjs';
import { boxOf, encryptIn } from './support/panels.mjs';

// The message that the page ties to field, once it shows one.
async function expectMessage(field, pattern) {
  await eventually(async () => {
    assert.equal(await field.getAttribute('aria-invalid'), 'true');
    const id = await field.getAttribute('aria-describedby');
    assert.ok(id, 'the field names no message');
    const message = field.page().locator(`[id="${id}"]`);
    assert.ok(await message.isVisible(), 'the message is not shown');
    assert.match(await message.textContent(), pattern);
    // Next to the field: the element right after it.
    assert.equal(await field.evaluate((node, messageId) => node.nextElementSibling?.id === messageId, id), true);
  });
}

async function expectNoMessage(field) {
  await eventually(async () => assert.notEqual(await field.getAttribute('aria-invalid'), 'true'));
}

const roundValue = (page, name) => page.getByLabel(name, { exact: true }).filter({ visible: true });

async function expectNoRoundValues(page) {
  for (const name of ['C0', 'K1', 'L0', 'R0', 'output']) assert.equal(await roundValue(page, name).count(), 0, name);
}

const keyField = (page, language = 'zh') =>
  page.getByRole('textbox', { name: language === 'zh' ? '密钥（十六进制）' : 'Key (hex)', exact: true });
const inputField = (page) => page.getByRole('textbox', { name: '输入分组（十六进制）', exact: true });

describeEachWay('bad input', ({ open }) => {
  test('a key with a digit that is not hexadecimal, typed into the round view', async () => {
    await open('view=round&round=1', async (page) => {
      await eventually(async () => assert.equal(await roundValue(page, 'K1').count(), 1));
      await keyField(page).fill('133457799BBCDFFG');
      await expectMessage(keyField(page), /第 16 个字符 'G' 不是十六进制数字/);
      await expectNoRoundValues(page);
      await keyField(page).fill('133457799BBCDFF1');
      await expectNoMessage(keyField(page));
      await eventually(async () => assert.equal(await roundValue(page, 'K1').textContent(), '1B02EFFC7072'));
    });
  });

  test('an input block of the wrong length in a link', async () => {
    await open('view=round&input=0123', async (page) => {
      await expectMessage(inputField(page), /需要 16 位十六进制数字，现有 4 位/);
      await expectNoRoundValues(page);
    });
  });

  test('the message is in English when the page is', async () => {
    await open('lang=en&view=round&key=12345678ZZ', async (page) => {
      await expectMessage(keyField(page, 'en'), /character 9, 'Z', is not a hexadecimal digit/);
      await expectNoRoundValues(page);
    });
  });

  test('a bad key in the avalanche view leaves no bits to flip', async () => {
    await open('view=avalanche&key=0123456789ABCDE', async (page) => {
      await expectMessage(keyField(page), /需要 16 位十六进制数字，现有 15 位/);
      assert.equal(await page.getByRole('button', { name: /^明文第 1 位/ }).count(), 0);
    });
  });

  test('a text of 1024 bytes in the tail panel', async () => {
    await open('view=panels', async (page) => {
      const region = await encryptIn(page, {
        panel: 'tail', form: 'hex', codePage: 'gbk', key: 'key', text: `${'汉'.repeat(511)}ab`,
      });
      await expectMessage(boxOf(region, '明文'), /1024 字节，最多 1023 字节/);
      assert.equal(await boxOf(region, '密文').inputValue(), '');
    });
  });

  test('a key of 1024 bytes in the standard panel', async () => {
    await open('view=panels', async (page) => {
      const region = await encryptIn(page, {
        panel: 'standard', form: 'hex', codePage: 'gbk', key: 'k'.repeat(1024), text: 'text',
      });
      await expectMessage(boxOf(region, '密钥'), /1024 字节，最多 1023 字节/);
      assert.equal(await boxOf(region, '密文').inputValue(), '');
    });
  });

  for (const [panel, form, cipher, pattern] of [
    ['tail', 'hex', '12G4', /第 3 个字符 'G' 不是十六进制数字/],
    ['standard', 'hex', '0123456789ABCDE', /需要 16 位十六进制数字，现有 15 位/],
    ['standard', 'binary', '0'.repeat(63), /需要 64 位二进制数字（0 或 1），现有 63 位/],
  ]) {
    test(`a ciphertext not in the ${panel} panel's ${form} form`, async () => {
      await open('view=panels', async (page) => {
        const region = await encryptIn(page, { panel, form, codePage: 'gbk', key: 'key', text: 'text' });
        await boxOf(region, '明文').fill('');
        await boxOf(region, '密文').fill(cipher);
        await region.getByRole('button', { name: '解密', exact: true }).click();
        await expectMessage(boxOf(region, '密文'), pattern);
        assert.equal(await boxOf(region, '明文').inputValue(), '');
      });
    });
  }

  test('a sample count of zero in the avalanche view', async () => {
    await open('view=avalanche&flip=plain:1', async (page) => {
      const samples = page.getByRole('textbox', { name: '样本数 N', exact: true });
      await samples.fill('0');
      await page.getByRole('button', { name: '运行', exact: true }).click();
      await expectMessage(samples, /样本数是 1 到 100000 的整数/);
      assert.equal(await page.getByRole('table', { name: /组随机密钥和分组/ }).count(), 0);
    });
  });
});
