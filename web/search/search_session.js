// One key search of the page, kept apart from its view so that it runs on while the view is
// redrawn (a change of language mounts the view again). The search module on the page's own
// thread reads the pattern (the parsing of search/key_space.cpp, as in the CLI) and names the
// keys found; the workers search; the teaching engine confirms every key found.
//
// A stopped search keeps its position; continuing searches from there, and the position of a
// stopped search is saved in the browser's storage, so that a search of the same pair and
// pattern can be continued after the page is opened again.
(function (MG) {
  'use strict';

  const kStorageName = 'morrowgate.search';
  // Seconds over which the speed is measured while a search runs.
  const kSpeedWindow = 3;

  // The search module's PatternError kinds.
  const kLength = 1;
  const kCharacter = 2;
  const kEmptyCharset = 3;

  let mainModule = null;
  MG.loadSearchModule = async function () {
    if (!mainModule) mainModule = createSearchModule();
    return mainModule;
  };

  function withText(module, text, use) {
    const size = module.lengthBytesUTF8(text) + 1;
    const pointer = module._malloc(size);
    try {
      module.stringToUTF8(text, pointer, size);
      return use(pointer);
    } finally {
      module._free(pointer);
    }
  }

  // The character at a UTF-8 byte offset of text, and its position counted in characters from 1.
  function characterAt(text, offset) {
    let bytes = 0;
    let position = 1;
    for (const character of text) {
      const length = new TextEncoder().encode(character).length;
      if (offset < bytes + length) return { character, position };
      bytes += length;
      ++position;
    }
    return { character: '', position };
  }

  function patternProblem(module, search) {
    if (search.kind === 'hex') {
      const kind = withText(module, search.hex, (hex) => module._search_set_key_pattern(hex));
      if (kind === kCharacter) {
        const { character, position } = characterAt(search.hex, module._search_error_offset());
        return {
          field: 'hex',
          text: MG.say(`第 ${position} 个字符 '${character}' 既不是十六进制数字也不是 ?`,
            `character ${position}, '${character}', is neither a hexadecimal digit nor ?`),
        };
      }
      if (kind === kLength) {
        const count = [...search.hex].length;
        return {
          field: 'hex',
          text: MG.say(`需要 16 个字符（每个十六进制数字一个数字或 ?），现有 ${count} 个`,
            `16 characters are needed (a digit or ? for each of the key's), not ${count}`),
        };
      }
      return null;
    }
    const kind = withText(module, search.text, (text) =>
      withText(module, search.charset, (charset) => module._search_set_text_pattern(text, charset)));
    if (kind === kLength) {
      const count = module.lengthBytesUTF8(search.text);
      return {
        field: 'text',
        text: MG.say(`${count} 个字节，但密钥最多 8 个字节`, `${count} bytes, but a key has at most 8`),
      };
    }
    if (kind === kEmptyCharset) {
      return { field: 'charset', text: MG.say('字符集是空的', 'the character set is empty') };
    }
    return null;
  }

  // What identifies a search for continuing it: its pair, pattern and rules.
  function identity(search) {
    const pattern = search.kind === 'hex' ? { hex: search.hex.toUpperCase() }
      : { text: search.text, charset: search.charset };
    return JSON.stringify([search.plain.toUpperCase(), search.cipher.toUpperCase(), pattern,
      search.reverse, search.swap]);
  }

  function savedPosition(search) {
    try {
      const saved = JSON.parse(localStorage.getItem(kStorageName) || 'null');
      return saved && saved.identity === identity(search) ? BigInt(saved.position) : null;
    } catch {
      return null; // no storage here, or something else in it
    }
  }

  function savePosition(search, position) {
    try {
      if (position === null) localStorage.removeItem(kStorageName);
      else localStorage.setItem(kStorageName,
        JSON.stringify({ identity: identity(search), position: String(position) }));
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

  MG.KeySearch = class {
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
      this.runStart = 0; // when this run's workers began (after their setup)
      this.runEnd = null; // when it ended, or null while it runs
      this.runSearched = 0n;
      this.wordBits = 0;
    }

    // search: {kind: 'hex' | 'text', hex, text, charset, plain, cipher (hexadecimal), reverse,
    // swap}. Resolves to {problem: {field, text} or null, size, saved (a saved position or null)}.
    async check(search) {
      const module = await MG.loadSearchModule();
      const problem = patternProblem(module, search);
      return {
        problem,
        size: problem ? null : BigInt.asUintN(64, module._search_space_size()),
        saved: problem ? null : savedPosition(search),
      };
    }

    get running() {
      return this.status === 'starting' || this.status === 'running' || this.status === 'stopping';
    }

    // Searches from the start, or from `from` (a saved position). options: {workers, words:
    // 'simd128' or 'words64'}.
    async start(search, options, from = 0n) {
      if (this.running) return;
      this.reset(search);
      this.position = from;
      this.from = from;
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

    workerUrl(kind) {
      return URL.createObjectURL(new Blob([MG.searchWorkerSources[kind]],
        { type: 'text/javascript' }));
    }

    async run() {
      const search = this.search;
      const { workers, words } = this.options;
      this.status = 'starting';
      this.stopAsked = false;
      this.failure = null;
      this.onChange();
      try {
        const module = await MG.loadSearchModule();
        if (patternProblem(module, search)) throw new Error('the pattern is not valid');
        if (!this.pool || this.pool.size !== workers || this.poolKind !== words) {
          if (this.pool) this.pool.end();
          this.pool = new MG.SearchPool(this.workerUrl(words), workers);
          this.poolKind = words;
        }
        const ready = await this.pool.setUp({
          pattern: search.kind === 'hex' ? { hex: search.hex }
            : { text: search.text, charset: search.charset },
          plain: BigInt('0x' + search.plain),
          cipher: BigInt('0x' + search.cipher),
          reverse: search.reverse,
          swap: search.swap,
        });
        this.size = ready.size;
        this.wordBits = ready.wordBits;
        this.status = this.stopAsked ? 'stopping' : 'running';
        this.runStart = performance.now();
        this.runEnd = null;
        this.runSearched = 0n;
        this.samples = [{ time: this.runStart, searched: 0n }];
        this.onChange();
        const searching = this.pool.search(this.position, this.size, (done) => this.rangeDone(done));
        if (this.stopAsked) this.pool.stop(); // asked while the workers were set up
        const outcome = await searching;
        this.runEnd = performance.now();
        this.position = outcome.reached;
        this.status = outcome.stopped ? 'stopped' : 'done';
        savePosition(search, outcome.stopped ? outcome.reached : null);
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
      this.overlap += cover(this.covered, done.begin, done.end);
      const now = performance.now();
      this.samples.push({ time: now, searched: this.runSearched });
      while (this.samples.length > 2 && now - this.samples[1].time > kSpeedWindow * 1000) {
        this.samples.shift();
      }
      for (const hit of done.hits) this.found.push(this.confirmed(hit));
      if (done.hits.length > 0) this.found.sort((a, b) => (a.index < b.index ? -1 : 1));
      this.onChange();
    }

    // A key the circuit found, enciphering the plaintext with the teaching engine.
    confirmed(hit) {
      const search = this.search;
      const key = hit.key.toString(16).toUpperCase().padStart(16, '0');
      const trace = MG.engine.trace(search, key, search.plain.toUpperCase(), false);
      return {
        index: hit.index,
        key,
        text: hit.text,
        confirmed: trace.output === search.cipher.toUpperCase(),
      };
    }

    end() {
      if (this.pool) this.pool.end();
      this.pool = null;
    }
  };
})(window.MG = window.MG || {});
