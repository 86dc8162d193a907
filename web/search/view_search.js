// The key search: a known plaintext and ciphertext, and a key of which part is unknown (16
// hexadecimal digits with ? for the unknown ones, or a key text with ? for unknown characters of a
// character set), searched on one worker per core the browser reports, with the search's own
// circuit compiled to WebAssembly (128-bit SIMD words where the browser has them, with the
// two-input circuits or the bit-select ones, 64-bit words otherwise). Shows the progress, the speed, the time left and every key found, confirmed by the
// teaching engine; a search stops and continues from exactly where it stopped; and it compares
// the speed with the time the whole 2^56 key space takes, here and on special hardware.
import { codePages } from '../page/scripts/code_page.js';
import { el, fieldMessage } from '../page/scripts/dom.js';
import { say } from '../page/scripts/say.js';
import { hexProblem } from '../page/scripts/state.js';
import { hasSimd128 } from './search_pool.js';
import searchStyles from './search.css';
import { KeySearch } from './search_session.js';

// The EFF's DES cracker "Deep Crack" (1998): about 9 x 10^10 keys a second (EFF, "Cracking
// DES", 1998), as the README cites it.
const kDeepCrackSpeed = 9e10;
const kWholeSpace = 2 ** 56;
const kCharsets = ['digits', 'lower', 'upper', 'alnum', 'printable'];

const cores = () => Math.max(1, navigator.hardwareConcurrency || 1);
// A first search that leaves the machine usable and ends in seconds: half the cores, and the
// textbook key with 8 digits unknown, 2²⁸ keys.
const modestWorkers = () => Math.max(1, Math.floor(cores() / 2));
const simd = hasSimd128();

// What the fields hold, kept while the view is mounted again (a change of language).
const form = {
  plain: '0123456789ABCDEF',
  cipher: '85E813540F0AB405',
  kind: 'hex',
  hex: '133457????????F1',
  text: 'pass????',
  charset: 'lower',
  characters: '',
  codePage: 'gbk', // as the panels' boxes take texts

  workers: String(modestWorkers()),
  words: simd ? 'simd128' : 'words64',
};

let session = null;
let redraw = () => {};
// For the tests (window.morrowgate): the search with its ranges searched (covered, overlap).
export const currentKeySearch = () => session;

const superscript = (number) => String(number).replace(/[0-9]/g, (d) => '⁰¹²³⁴⁵⁶⁷⁸⁹'[d]);

// 2²⁸ for a power of two, ≈ 2²⁷·³ otherwise, as the page writes powers.
function power(size) {
  const exponent = Math.log2(Number(size));
  return Number.isInteger(exponent) ? `2${superscript(exponent)}` : `≈ 2${superscript(exponent.toFixed(1)).replace('.', '·')}`;
}

// 1.23 × 10⁹
function scientific(value) {
  if (!(value > 0)) return '0';
  const exponent = Math.floor(Math.log10(value));
  if (exponent < 4) return Math.round(value).toString();
  const mantissa = (value / 10 ** exponent).toFixed(2);
  return `${mantissa} × 10${superscript(exponent)}`;
}

function duration(seconds) {
  if (!Number.isFinite(seconds)) return '—';
  const units = [
    [365.25 * 86400, '年', 'years'], [86400, '天', 'days'], [3600, '小时', 'hours'],
    [60, '分钟', 'minutes'], [1, '秒', 'seconds'],
  ];
  for (const [size, zh, en] of units) {
    if (seconds >= size || size === 1) {
      const value = seconds / size;
      const text = value >= 100 ? scientific(value) : value.toFixed(1);
      return say(`${text} ${en}`, `${text} ${zh}`);
    }
  }
  return '';
}

function searchOf(state) {
  return {
    kind: form.kind,
    hex: form.hex,
    text: form.text,
    charset: form.charset,
    characters: form.characters,
    codePage: form.codePage,
    plain: form.plain,
    cipher: form.cipher,
    reverse: state.reverse,
    swap: state.swap,
  };
}

// The rotation table a search was made under, which its keys are confirmed under.
function rulesName(search) {
  return [
    say('the standard rotation table', '标准移位表'),
    say('the reversed rotation table', '逆序的移位表'),
    say('the rotation table with its halves swapped', '前后调换的移位表'),
    say('the rotation table reversed and its halves swapped', '逆序且前后调换的移位表'),
  ][(search.reverse ? 1 : 0) + (search.swap ? 2 : 0)];
}

// A saved search of the fields as they are: where it goes on from, or that it finished, and the
// keys it found.
function savedText(saved, size) {
  const keys = saved.found.map((key) => key.key).join(', ');
  const zhKeys = `找到 ${saved.found.length} 个密钥${keys ? `：${keys}` : ''}`;
  const enKeys = `${saved.found.length} ${saved.found.length === 1 ? 'key' : 'keys'} found${keys ? `: ${keys}` : ''}`;
  if (saved.position === size) {
    return say(`This search was finished before, ${enKeys}.`, `这次搜索已经搜索完毕，${zhKeys}。`);
  }
  return say(
    `This search is saved at position ${saved.position} (every candidate before it tried), ${enKeys}. Continue goes on from there.`,
    `这次搜索已保存：位置 ${saved.position}（此前的候选都已试过），${zhKeys}。“继续”从那里接着搜索。`);
}

function workerCount() {
  const count = Number(form.workers);
  return Number.isInteger(count) && count >= 1 && count <= cores() ? count : null;
}

export default {
  id: 'search',
  title: () => say('Key search', '密钥搜索'),
  uses: ['rules'],
  mount(root, page) {
    if (!document.getElementById('search-styles')) {
      document.head.append(el('style', { id: 'search-styles' }, searchStyles));
    }
    const ids = {};
    const field = (name, label, attributes) => {
      const input = el('input', {
        id: `search-${name}`, type: 'text', value: form[name], spellcheck: 'false',
        autocomplete: 'off', ...attributes,
        oninput: (event) => {
          // A key text's spaces are characters of the key; elsewhere they are left out.
          const text = name === 'text' || name === 'characters';
          form[name] = text ? event.target.value : event.target.value.trim();
          check();
        },
      });
      ids[name] = input;
      return el('span', { class: `setting search-${name}-field` },
        el('label', { for: input.id }, label), input);
    };
    const choice = (name, label, options) => {
      const select = el('select', {
        id: `search-${name}`,
        onchange: (event) => {
          form[name] = event.target.value;
          check();
        },
      }, options.map(([value, text, disabled]) => el('option', {
        value, selected: form[name] === value, disabled: Boolean(disabled),
      }, text)));
      ids[name] = select;
      return el('span', { class: `setting search-${name}-field` },
        el('label', { for: select.id }, label), select);
    };

    const pair = el('fieldset', { class: 'search-group' },
      el('legend', {}, say('Known plaintext and ciphertext', '已知明文与密文')),
      field('plain', say('Plaintext (hex)', '明文（十六进制）'), { class: 'hex-field', maxlength: 64 }),
      field('cipher', say('Ciphertext (hex)', '密文（十六进制）'), { class: 'hex-field', maxlength: 64 }));
    const patterns = el('fieldset', { class: 'search-group' },
      el('legend', {}, say('The unknown part of the key', '密钥中未知的部分')),
      choice('kind', say('Key form', '密钥形式'), [
        ['hex', say('hexadecimal, ? for an unknown digit', '十六进制，? 为未知数字')],
        ['text', say('text, ? for an unknown character', '文本，? 为未知字符')],
      ]),
      field('hex', say('Key pattern', '密钥模式'), { class: 'hex-field', maxlength: 64 }),
      field('text', say('Key text', '密钥文本'), { maxlength: 64, size: 10 }),
      choice('charset', say('Characters for ?', '? 可取的字符'), [
        ['digits', say('digits 0–9', '数字 0–9')],
        ['lower', say('lowercase a–z', '小写字母 a–z')],
        ['upper', say('uppercase A–Z', '大写字母 A–Z')],
        ['alnum', say('digits and letters', '数字与字母')],
        ['printable', say('printable ASCII', '可打印的 ASCII 字符')],
        ['custom', say('the characters below', '下面列出的字符')],
      ]),
      field('characters', say('Characters', '字符'), { maxlength: 256, size: 16 }),
      choice('codePage', say('Code page', '代码页'), codePages.names()));
    const how = el('fieldset', { class: 'search-group' },
      el('legend', {}, say('How to search', '如何搜索')),
      field('workers', say(`Workers (${cores()} cores here)`, `工作线程（本机 ${cores()} 个核心）`),
        { type: 'number', min: 1, max: cores(), class: 'count-field' }),
      choice('words', say('Words', '一次同时试的密钥数'), [
        ['simd128', say('128-bit SIMD', '128 个（128 位向量运算）'), !simd],
        ['simd128-bitselect', say('128-bit SIMD, bit-select circuits', '128 个（128 位向量运算，含位选择门的电路）'), !simd],
        ['words64', say('64-bit', '64 个（64 位整数运算）')],
      ]));
    const size = el('p', { class: 'note', 'aria-live': 'polite' });
    const start = el('button', { type: 'button', onclick: () => begin(false) }, say('Search', '搜索'));
    const stop = el('button', { type: 'button', onclick: () => session.stop() }, say('Stop', '停止'));
    const resume = el('button', { type: 'button', onclick: () => begin(true) }, say('Continue', '继续'));
    const buttons = el('div', { class: 'stepper' }, start, stop, resume);
    const problem = el('p', { class: 'view-message', role: 'alert', hidden: true });
    const savedNote = el('p', { class: 'note', 'aria-live': 'polite', hidden: true });

    const bar = el('progress', { max: 1000, value: 0, 'aria-label': say('Search progress', '搜索进度') });
    const figures = {};
    const figure = (name, label) => {
      const term = el('dt', { id: `search-${name}-label` }, label);
      figures[name] = el('dd', { 'aria-labelledby': term.id });
      return [term, figures[name]];
    };
    const list = el('dl', { class: 'search-figures' },
      figure('status', say('Status', '状态')),
      figure('searched', say('Keys searched', '已搜索的密钥')),
      figure('position', say('Position (every candidate before it tried)', '继续的位置（此前的候选都已试过）')),
      figure('speed', say('Keys a second', '每秒密钥数')),
      figure('left', say('Time left', '剩余时间')),
      figure('whole', say('The whole 2⁵⁶ key space at this speed', '以此速度搜索全部 2⁵⁶ 个密钥')),
      figure('deep', say('Deep Crack (the EFF\'s special hardware, 1998)', 'Deep Crack（EFF，1998 年的专用硬件）')));
    const found = el('div', { class: 'search-found', 'aria-live': 'polite' });
    root.append(el('div', { class: 'search-view' },
      el('form', { class: 'search-form', onsubmit: (event) => event.preventDefault() },
        pair, patterns, how), size, savedNote, buttons, problem, bar, list, found));

    let checked = null; // the last check's answer, for the fields as they are
    let savedMessage = ''; // what is saved of a search of these fields, or why it cannot be used
    let checking = 0;
    async function check() {
      const ticket = ++checking;
      const state = page.state();
      const search = searchOf(state);
      ids.hex.closest('.setting').hidden = form.kind !== 'hex';
      ids.text.closest('.setting').hidden = form.kind !== 'text';
      ids.charset.closest('.setting').hidden = form.kind !== 'text';
      ids.characters.closest('.setting').hidden = form.kind !== 'text' || form.charset !== 'custom';
      ids.codePage.closest('.setting').hidden = form.kind !== 'text';
      const pairProblems = {
        plain: hexProblem(form.plain, 16),
        cipher: hexProblem(form.cipher, 16),
      };
      const answer = await session.check(search);
      if (ticket !== checking) return;
      fieldMessage(ids.plain, pairProblems.plain);
      fieldMessage(ids.cipher, pairProblems.cipher);
      for (const name of ['hex', 'text', 'charset', 'characters']) {
        const shown = answer.problem && (answer.problem.field === name ||
          (answer.problem.field === 'charset' && name === 'characters' && form.charset === 'custom'));
        fieldMessage(ids[name], shown ? answer.problem.text : null);
      }
      fieldMessage(ids.workers, workerCount() ? null
        : say(`a whole number from 1 to ${cores()}`, `请填 1 到 ${cores()} 之间的整数`));
      const good = !answer.problem && !pairProblems.plain && !pairProblems.cipher && workerCount();
      checked = good ? { search, size: answer.size, saved: answer.saved } : null;
      size.textContent = answer.size === null ? ''
        : say(`${answer.size} candidate keys (${power(answer.size)})`, `共 ${answer.size} 个候选密钥（${power(answer.size)}）`);
      savedMessage = answer.savedProblem ?? (answer.saved ? savedText(answer.saved, answer.size) : '');
      draw();
    }

    async function begin(continuing) {
      await check(); // the fields as they are now, whatever a check under way was given
      if (!checked || session.running) return;
      const options = { workers: workerCount(), words: form.words };
      const same = KeySearch.same(session.search, checked.search);
      if (continuing && same && session.status === 'stopped') await session.continue(options);
      else if (continuing && checked.saved !== null) await session.start(checked.search, options, checked.saved);
      else await session.start(checked.search, options);
      check();
    }

    function draw() {
      const s = session;
      // The session's own search of these fields, or one saved (by another tab, or before a
      // reload) that is not finished.
      const own = checked !== null && KeySearch.same(s.search, checked.search);
      const canContinue = !s.running && checked !== null && ((own && s.status === 'stopped') ||
        (checked.saved !== null && checked.saved.position < checked.size));
      savedNote.textContent = own ? '' : savedMessage;
      savedNote.hidden = savedNote.textContent === '';
      start.disabled = s.running || checked === null;
      stop.disabled = s.status !== 'running' && s.status !== 'starting';
      resume.disabled = !canContinue;
      for (const input of Object.values(ids)) input.disabled = s.running;
      // The rules stay those of the search while it runs: its keys are searched and confirmed
      // under them.
      page.holdRules(s.running);
      problem.hidden = s.status !== 'failed';
      problem.textContent = s.failure ? say(`The search failed: ${s.failure}`, `搜索失败：${s.failure}`) : '';

      const total = s.size;
      const done = s.from + s.searched;
      bar.value = total > 0n ? Number((done * 1000n) / total) : 0;
      const statuses = {
        idle: say('not started', '尚未开始'),
        starting: say('starting', '正在启动'),
        running: say(`searching (${s.pool ? s.pool.size : 0} workers, ${s.wordBits}-bit words)`,
          `正在搜索（${s.pool ? s.pool.size : 0} 个工作线程，${s.wordBits} 位字）`),
        stopping: say('stopping', '正在停止'),
        stopped: say('stopped; it continues from its position', '已停止，可从当前位置继续'),
        done: say('finished', '已搜索完毕'),
        failed: say('failed', '失败'),
      };
      figures.status.textContent = statuses[s.status];
      // The space, the keys searched in this run, the position, the speed and the keys found
      // are the search's document, as morrowgate-cli search --json reports them.
      const report = s.report;
      figures.searched.textContent = report
        ? say(`${done} of ${report.space} (${report.searched} this time)`, `${done} / ${report.space}（本次 ${report.searched}）`)
        : '—';
      const ended = s.status === 'stopped' || s.status === 'done';
      figures.position.textContent = report && ended ? String(report.stopped ? report.position : report.space) : '—';
      const speed = report ? report.keys_per_second ?? 0 : 0;
      figures.speed.textContent = s.status === 'idle' ? '—' : scientific(speed);
      figures.left.textContent = s.status === 'running' && speed > 0
        ? duration(Number(total - done) / speed) : '—';
      figures.whole.textContent = speed > 0 ? duration(kWholeSpace / speed) : '—';
      figures.deep.textContent = say(
        `about ${scientific(kDeepCrackSpeed)} keys a second: the whole 2⁵⁶ in ${duration(kWholeSpace / kDeepCrackSpeed)}`,
        `约 ${scientific(kDeepCrackSpeed)} 个密钥每秒：全部 2⁵⁶ 个约需 ${duration(kWholeSpace / kDeepCrackSpeed)}`);
      drawFound(report);
    }

    function drawFound(report) {
      const rows = session.found.map((key, i) => el('tr', {},
        el('td', { class: 'hex' }, report ? report.found[i] : key.key),
        key.text === null ? null : el('td', {}, key.text),
        el('td', {}, String(key.index)),
        el('td', {}, key.confirmed ? say('yes', '是') : say('no', '否'))));
      const textColumn = session.found.some((key) => key.text !== null);
      found.replaceChildren(el('table', { class: 'values' },
        el('caption', {}, session.search
          ? say(`Keys found (${rulesName(session.search)}): ${session.found.length}`,
            `找到的密钥（${rulesName(session.search)}）：${session.found.length} 个`)
          : say('Keys found: 0', '找到的密钥：0 个')),
        el('thead', {}, el('tr', {},
          el('th', { scope: 'col' }, say('Key (odd parity)', '密钥（奇校验）')),
          textColumn ? el('th', { scope: 'col' }, say('Text', '文本')) : null,
          el('th', { scope: 'col' }, say('Candidate number', '候选编号')),
          el('th', { scope: 'col' }, say('Confirmed by the teaching engine', '用逐轮演示的 DES 复核')))),
        el('tbody', {}, rows)));
    }

    let frame = 0;
    redraw = () => {
      if (!frame) frame = requestAnimationFrame(() => {
        frame = 0;
        draw();
      });
    };
    if (!session) session = new KeySearch(() => redraw());
    check();

    return {
      update() {
        check();
      },
      unmount() {
        redraw = () => {};
        // Left for another view, the search stops where it is (and the rules are let go, its
        // keys being named with its own); redrawn, it runs on.
        if (page.state().view !== 'search') {
          session.stop();
          page.holdRules(false);
        }
      },
    };
  },
};
