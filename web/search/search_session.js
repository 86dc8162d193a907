// One key search of the page, kept apart from its view so that it runs on while the view is
// redrawn (a change of language mounts the view again). The search module on the page's own
// thread reads the pattern (the parsing of keys/key_space.cpp, as in the CLI) and names the
// keys found; the workers search; the teaching engine confirms every key found.
//
// A stopped search keeps its position; continuing searches from there. Each search's position and
// the keys it found are saved in the browser's storage under what it searches (pair, pattern,
// code page, rules) as it runs and when it stops, so that it can be continued after the page is
// opened again, also after a reload in the middle of it, and a search in one tab leaves another
// tab's alone.
import createSearchModule from 'search-module';
import simd128Worker from 'search-worker:simd128';
import words64Worker from 'search-worker:words64';
import { codePages } from '../page/scripts/code_page.js';
import { engine } from '../page/scripts/engine.js';
import { say } from '../page/scripts/say.js';
import { searchHit, searchResultDocument, setSearchPattern, unsignedSearchNumber } from './search_pattern.js';
import { SearchPool } from './search_pool.js';

// Each search is kept under a name of its own, the prefix followed by what it searches.
const kStoragePrefix = 'morrowgate.search ';
// Seconds over which the speed is measured while a search runs.
const kSpeedWindow = 3;
// Milliseconds between two savings of the position while a search runs; a key found is saved
// at once.
const kSaveInterval = 1000;

// The words a search can run on: the worker's build and the kernel of its list (the names of
// search/range_search.h's list). Both SIMD kernels are in the SIMD build: its two-input circuits
// and its bit-select ones (search/kernel_wasm128.cpp says which is faster where).
const kWords = {
  simd128: { worker: simd128Worker, kernel: 'wasm-128' },
  'simd128-bitselect': { worker: simd128Worker, kernel: 'wasm-128-bitselect' },
  words64: { worker: words64Worker, kernel: '64' },
};

let mainModule = null;
export async function loadSearchModule() {
  if (!mainModule) mainModule = createSearchModule();
  return mainModule;
}

// Each character of a text as its bytes in the code page, or the problem of the first one that
// has none (named by its position in the whole text).
function encodedCharacters(text, codePage) {
  const whole = codePages.encode(text, codePage);
  if (whole.problem) return { problem: whole.problem };
  return { characters: Array.from(text, (character) => codePages.encode(character, codePage).bytes) };
}

// The pattern as the search module takes it (see search_pattern.js): a key text and a set of
// characters of their own in the search's code page, as the CLI's --encoding makes them.
function encodedPattern(search) {
  if (search.kind === 'hex') return { pattern: { hex: search.hex } };
  const text = encodedCharacters(search.text, search.codePage);
  if (text.problem) return { problem: { field: 'text', text: text.problem } };
  if (search.charset !== 'custom') {
    return { pattern: { text: text.characters, charset: search.charset, characters: [] } };
  }
  const set = encodedCharacters(search.characters, search.codePage);
  if (set.problem) return { problem: { field: 'characters', text: set.problem } };
  return { pattern: { text: text.characters, charset: '', characters: set.characters } };
}

// Sets the module's space to the search's; returns {pattern} or {problem: {field, text}}.
function readPattern(module, search) {
  const encoded = encodedPattern(search);
  if (encoded.problem) return encoded;
  // PatternError's kind, 0 for a good pattern; the page's module words the problem as the CLI does.
  const kind = setSearchPattern(module, encoded.pattern);
  if (kind === 0) return encoded;
  const problem = (field, message) => ({ problem: { field, text: say(message.english, message.chinese) } });
  if (search.kind === 'hex') return problem('hex', engine.keyPattern(search.hex).message);
  const message = engine.textPatternMessage(kind, module._search_error_offset());
  return problem(message.field === 'charset' ? 'charset' : 'text', message);
}

// What identifies a search for continuing it: its pair, pattern (with the code page of a key
// text) and rules.
function identity(search) {
  const pattern = search.kind === 'hex' ? { hex: search.hex.toUpperCase() }
    : { text: search.text, charset: search.charset,
      characters: search.charset === 'custom' ? search.characters : '', codePage: search.codePage };
  return JSON.stringify([search.plain.toUpperCase(), search.cipher.toUpperCase(), pattern,
    search.reverse, search.swap]);
}

// A key the circuit found ({index, key, text} of search_pattern.js), enciphering the plaintext
// with the teaching engine under the search's own rules.
function confirmedKey(search, hit) {
  const key = hit.key.toString(16).toUpperCase().padStart(16, '0');
  const trace = engine.trace(search, key, search.plain.toUpperCase(), false);
  return {
    index: hit.index,
    key,
    text: hit.text === null ? null : codePages.decode(hit.text, search.codePage),
    confirmed: trace.output === search.cipher.toUpperCase(),
  };
}

// The saved state of a search whose space the module holds: {saved: {position, found} or null,
// savedProblem: why what is saved cannot be used, or null}. What is read back is checked, not
// trusted: the position lies in the space, and every key listed is a candidate of the space
// that the teaching engine confirms.
function readSaved(module, search, size) {
  let entry;
  try {
    const text = localStorage.getItem(kStoragePrefix + identity(search));
    if (text === null) return { saved: null, savedProblem: null };
    entry = JSON.parse(text);
  } catch {
    entry = null; // no storage here, or no JSON in it
  }
  const refused = (english, chinese) => ({
    saved: null,
    savedProblem: say(`The saved state of this search cannot be used: ${english}`, `保存的这次搜索无法使用：${chinese}`),
  });
  const number = (text) => (typeof text === 'string' && /^-?[0-9]+$/.test(text) ? BigInt(text) : null);
  const position = entry ? number(entry.position) : null;
  if (position === null) return refused('it holds no position', '其中没有位置');
  if (position < 0n || position > size) {
    return refused(`position ${position} is outside 0 … ${size}`, `位置 ${position} 不在 0 … ${size} 之内`);
  }
  const indexes = Array.isArray(entry.found) ? entry.found.map(number) : [null];
  if (indexes.some((index) => index === null || index < 0n || index >= size)) {
    return refused('a key it lists is not a candidate of the space', '所列的密钥不是这个空间的候选');
  }
  const found = indexes.map((index) => confirmedKey(search, searchHit(module, index, search.kind === 'text')));
  if (found.some((key) => !key.confirmed)) {
    return refused('a key it lists does not map the plaintext to the ciphertext', '所列的某个密钥不能把明文变成密文');
  }
  return { saved: { position, found }, savedProblem: null };
}

// Keeps the position and the keys found, so that the search can go on after the page is opened
// again; a finished search is kept too (its position the space's size), with its keys.
function save(search, position, found) {
  try {
    localStorage.setItem(kStoragePrefix + identity(search),
      JSON.stringify({ position: String(position), found: found.map((key) => String(key.index)) }));
  } catch {
    // a browser without storage continues only while the page is open
  }
}

// Merges [begin, end) into a sorted list of disjoint ranges; returns how many of its
// candidates were in the list already.
function cover(ranges, begin, end) {
  let overlap = 0n;
  let at = 0;
  while (at < ranges.length && ranges[at][1] < begin) ++at;
  let from = begin;
  let to = end;
  let last = at;
  while (last < ranges.length && ranges[last][0] <= end) {
    const [b, e] = ranges[last];
    const common = (e < end ? e : end) - (b > begin ? b : begin);
    if (common > 0n) overlap += common;
    if (b < from) from = b;
    if (e > to) to = e;
    ++last;
  }
  ranges.splice(at, last - at, [from, to]);
  return overlap;
}

export class KeySearch {
  constructor(onChange) {
    this.onChange = onChange;
    this.pool = null;
    this.poolKind = null;
    this.reset(null);
  }

  reset(search) {
    this.search = search;
    this.status = 'idle'; // idle, starting, running, stopping, stopped, done, failed
    this.stopAsked = false;
    this.size = 0n;
    this.position = 0n; // where the search starts or continues: all below it has been tried
    this.from = 0n; // where it started
    this.searched = 0n; // candidates tried since
    this.covered = []; // the ranges searched, merged
    this.overlap = 0n; // candidates searched more than once; always 0
    this.found = [];
    this.failure = null;
    this.samples = [];
    this.savedAt = 0; // when the position was last saved
    this.runStart = 0; // when this run's workers began (after their setup)
    this.runEnd = null; // when it ended, or null while it runs
    this.runSearched = 0n;
    this.runBusy = 0; // seconds the workers spent in the module's search in this run, summed
    this.wordBits = 0;
    this.kernel = null; // the kernel of the workers' list they search with
    this.module = null; // the page's own search module, once a run has loaded it
  }

  // search: {kind: 'hex' | 'text', hex, text, charset (a set's name or 'custom'), characters,
  // codePage ('gbk' or 'utf-8'), plain, cipher (hexadecimal), reverse, swap}. Resolves to
  // {problem: {field, text} or null, size, saved: {position, found} or null, savedProblem}.
  async check(search) {
    const module = await loadSearchModule();
    const { problem } = readPattern(module, search);
    if (problem) return { problem, size: null, saved: null, savedProblem: null };
    const size = unsignedSearchNumber(module._search_space_size());
    return { problem: null, size, ...readSaved(module, search, size) };
  }

  // Whether two searches search the same: the same pair, pattern, code page and rules.
  static same(one, other) {
    return one !== null && other !== null && identity(one) === identity(other);
  }

  // Every candidate below it has been tried: the end of the ranges searched from where the
  // search started.
  get reached() {
    const first = this.covered[0];
    return first && first[0] === this.from ? first[1] : this.from;
  }

  get running() {
    return this.status === 'starting' || this.status === 'running' || this.status === 'stopping';
  }

  // Searches from the start, or from a saved state ({position, found} as check() gives it).
  // options: {workers, words: one of kWords' names}.
  async start(search, options, saved = { position: 0n, found: [] }) {
    if (this.running) return;
    this.reset(search);
    this.position = saved.position;
    this.from = saved.position;
    this.found = [...saved.found];
    this.options = options;
    await this.run();
  }

  // Continues a stopped search from its position, with options as start() takes them.
  async continue(options) {
    if (this.status !== 'stopped') return;
    this.options = options;
    await this.run();
  }

  // Stops a search that runs or is starting, after the ranges out.
  stop() {
    if (this.status !== 'running' && this.status !== 'starting') return;
    this.stopAsked = true;
    if (this.status === 'running') this.pool.stop();
    this.status = 'stopping';
    this.onChange();
  }

  // The search's speed, keys a second, over the last few seconds of this run.
  get speed() {
    if (this.samples.length < 2) return 0;
    const first = this.samples[0];
    const last = this.samples[this.samples.length - 1];
    const seconds = (last.time - first.time) / 1000;
    return seconds > 0 ? Number(last.searched - first.searched) / seconds : 0;
  }

  // Keys a second over the whole of this run (since the start or the last continue).
  get runSpeed() {
    const seconds = ((this.runEnd ?? performance.now()) - this.runStart) / 1000;
    return seconds > 0 ? Number(this.runSearched) / seconds : 0;
  }

  // Of the workers' time in this run, the share they spent searching (the rest is messages, the
  // page's thread and waiting for a core), and their keys a second while they searched.
  get runBusyShare() {
    const seconds = ((this.runEnd ?? performance.now()) - this.runStart) / 1000;
    return seconds > 0 ? this.runBusy / (seconds * this.options.workers) : 0;
  }

  get busySpeed() {
    return this.runBusy > 0 ? Number(this.runSearched) / this.runBusy : 0;
  }

  // What the search found and how far and fast this run went, as morrowgate-cli search --json
  // reports it (search_pattern.js), or null before the workers have the search's space. The
  // page's own module reads the search's pattern again for it: a pattern typed since may have
  // changed its space.
  get report() {
    if (!this.module || this.size === 0n) return null;
    readPattern(this.module, this.search);
    return searchResultDocument(this.module, {
      found: this.found.map((key) => key.index),
      searched: this.runSearched,
      seconds: ((this.runEnd ?? performance.now()) - this.runStart) / 1000,
      keysPerSecond: this.status === 'running' ? this.speed : this.runSpeed,
      threads: this.options.workers,
      stopped: this.status === 'stopped',
      position: this.position,
    });
  }

  workerUrl(words) {
    return URL.createObjectURL(new Blob([kWords[words].worker], { type: 'text/javascript' }));
  }

  async run() {
    const search = this.search;
    const { workers, words } = this.options;
    this.status = 'starting';
    this.stopAsked = false;
    this.failure = null;
    this.onChange();
    try {
      const module = await loadSearchModule();
      const { pattern } = readPattern(module, search);
      if (!pattern) throw new Error('the pattern is not valid');
      this.module = module;
      if (!this.pool || this.pool.size !== workers || this.poolKind !== words) {
        if (this.pool) this.pool.end();
        this.pool = new SearchPool(this.workerUrl(words), workers);
        this.poolKind = words;
      }
      const ready = await this.pool.setUp({
        pattern,
        plain: BigInt('0x' + search.plain),
        cipher: BigInt('0x' + search.cipher),
        reverse: search.reverse,
        swap: search.swap,
        kernel: kWords[words].kernel,
      });
      this.size = ready.size;
      this.wordBits = ready.wordBits;
      this.kernel = ready.kernel;
      this.status = this.stopAsked ? 'stopping' : 'running';
      this.runStart = performance.now();
      this.runEnd = null;
      this.runSearched = 0n;
      this.runBusy = 0;
      this.samples = [{ time: this.runStart, searched: 0n }];
      this.onChange();
      const searching = this.pool.search(this.position, this.size, (done) => this.rangeDone(done));
      if (this.stopAsked) this.pool.stop(); // asked while the workers were set up
      const outcome = await searching;
      this.runEnd = performance.now();
      this.position = outcome.reached;
      this.status = outcome.stopped ? 'stopped' : 'done';
      save(search, outcome.reached, this.found);
    } catch (error) {
      this.status = 'failed';
      this.failure = error.message;
      if (this.pool) this.pool.end();
      this.pool = null;
    }
    this.onChange();
  }

  rangeDone(done) {
    const count = done.end - done.begin;
    this.searched += count;
    this.runSearched += count;
    this.runBusy += done.seconds;
    this.overlap += cover(this.covered, done.begin, done.end);
    const now = performance.now();
    this.samples.push({ time: now, searched: this.runSearched });
    while (this.samples.length > 2 && now - this.samples[1].time > kSpeedWindow * 1000) {
      this.samples.shift();
    }
    // A key found above the saved position before a reload is found again after it.
    const fresh = done.hits.filter((hit) => !this.found.some((key) => key.index === hit.index));
    for (const hit of fresh) this.found.push(confirmedKey(this.search, hit));
    if (fresh.length > 0) this.found.sort((a, b) => (a.index < b.index ? -1 : 1));
    // Saved as the CLI writes its checkpoints while it searches: at once for a key, and now and
    // then for the position.
    if (fresh.length > 0 || now - this.savedAt >= kSaveInterval) {
      save(this.search, this.reached, this.found);
      this.savedAt = now;
    }
    this.onChange();
  }

  end() {
    if (this.pool) this.pool.end();
    this.pool = null;
  }
}
