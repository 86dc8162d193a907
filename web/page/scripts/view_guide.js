// The way in: what DES is in a few sentences, the suggested lesson path through the views with
// what each shows and what to try there, a button that loads the textbook example into the round
// view, and the glossary of every symbol the page uses.
import { el } from './dom.js';
import { glossarySymbols, term, termDefinition, termName } from './glossary.js';
import { introLines, lessonPath } from './intros.js';
import { say } from './say.js';
import { defaults } from './state.js';
import { viewLink } from './view_link.js';
import { allViews, viewById } from './views.js';

// A sentence with the glossary's symbols marked: parts are texts and [symbol, shown] pairs.
const sentence = (...parts) =>
  el('p', {}, parts.map((part) => (Array.isArray(part) ? term(...part) : part)));

export default {
  id: 'guide',
  title: () => say('入门', 'Start here'),
  mount(root, page) {
    const example = el('button', {
      type: 'button', class: 'example',
      onclick: () => page.set({
        view: 'round', round: 0, key: defaults.key, input: defaults.input,
        decrypt: false, reverse: false, swap: false,
      }),
    }, say('载入教科书示例，从第 0 步开始', 'Load the textbook example at step 0'));
    const linkTo = (id, text) => viewLink(page, { view: id }, text);
    const lesson = (id, index) => {
      const [shows, tryThis] = introLines(id);
      return el('li', {},
        linkTo(id, `${index + 1}. ${viewById(id).title()}`),
        el('span', { class: 'lesson-shows' }, shows),
        el('span', { class: 'lesson-try' }, say('试试：', 'Try: '), tryThis));
    };
    root.append(
      el('section', { class: 'guide-what', 'aria-labelledby': 'guide-what' },
        el('h2', { id: 'guide-what' }, say('DES 是什么', 'What DES is')),
        sentence(say(
          'DES（数据加密标准，FIPS 46-3）是一种分组密码：把 64 位的明文分组在一个 64 位密钥（其中 56 位起作用，另 8 位是校验位）的控制下变成 64 位的密文。',
          'DES (the Data Encryption Standard, FIPS 46-3) is a block cipher: under a 64-bit key (56 bits count, the other 8 are parity bits) it turns a 64-bit block of plaintext into 64 bits of ciphertext.')),
        sentence(say('分组先经过', 'The block first goes through '), ['IP'],
          say('，分成左右两半 ', ', is split into halves '), ['L'], ' ', ['R'],
          say('，再经过 16 轮：每轮 L 取上一轮的 R，R 取上一轮的 L ⊕ ', ', then takes 16 rounds: each round the new L is the old R and the new R is the old L ⊕ '),
          ['f'], '(R, ', ['K'], say(')。最后交换两半，经过 ', '). At the end the halves are exchanged and '),
          ['FP', 'IP⁻¹'], say(' 得到密文。', ' gives the ciphertext.')),
        sentence(say('轮函数 f 把 R 经', 'The round function f widens R by '), ['E'],
          say(' 扩展为 48 位，与轮密钥异或，经 ', ' to 48 bits, XORs the round key, goes through the '), ['S'],
          say(' 变回 32 位，再经 ', ' back to 32 bits and through '), ['P'],
          say('。16 个轮密钥由', '. The 16 round keys come from the '), ['schedule', say('密钥编排', 'key schedule')],
          say('（', ' ('), ['PC1', 'PC-1'], say('、循环左移、', ', left rotations, '), ['PC2', 'PC-2'],
          say('）从密钥得到。解密是同样的过程，只是轮密钥逆序使用。', ') of the key. Deciphering is the same process with the round keys in reverse order.')),
        el('p', {}, example)),
      el('section', { 'aria-labelledby': 'guide-path' },
        el('h2', { id: 'guide-path' }, say('建议的学习顺序', 'A suggested lesson path')),
        el('ol', { class: 'lesson-path' }, lessonPath.map(lesson)),
        el('h3', {}, say('另外', 'Also')),
        el('ul', { class: 'lesson-more' }, allViews()
          .filter((view) => view.id !== 'guide' && !lessonPath.includes(view.id))
          .map((view) => el('li', {}, linkTo(view.id, view.title()), ' ', introLines(view.id)[0])))),
      el('section', { 'aria-labelledby': 'guide-glossary' },
        el('h2', { id: 'guide-glossary' }, say('符号表', 'Glossary')),
        el('dl', { class: 'glossary' }, glossarySymbols.flatMap((symbol) => [
          el('dt', {}, termName(symbol)),
          el('dd', {}, termDefinition(symbol)),
        ]))));
    return { update() {} };
  },
};
