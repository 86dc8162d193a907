// Every lesson's document from the page's module, loaded in Node as the page loads it, against
// morrowgate-cli --json on the same input: one writer (lessons/json) makes both, so they are equal
// key for key, under every rotation table. And the key search's: the page's search module, as its
// workers run it, searches a small space whole, and its result, written by the writer of
// morrowgate-cli search --json (search/json), is the CLI's on the same input.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { createRequire } from 'node:module';
import { join } from 'node:path';
import { test } from 'node:test';
import { parseSearchDocument, searchResultDocument, setSearchPattern, unsignedSearchNumber } from '../search/search_pattern.js';
import { fipsTrace, repositoryRoot } from './support/native.mjs';

const createModule = createRequire(import.meta.url)(join(repositoryRoot, 'build/web-cmake/web/morrowgate_module.js'));
const module = await createModule();

const tables = [
  { reverse: false, swap: false },
  { reverse: true, swap: false },
  { reverse: false, swap: true },
  { reverse: true, swap: true },
];
function rulesArgs({ reverse, swap }) {
  const rules = [reverse && 'reverse', swap && 'swap'].filter(Boolean).join(',');
  return rules ? ['--rules', rules] : [];
}

// The JSON that the program prints whatever its exit code (double exits 1 when it finds nothing).
function cliJsonAnyExit(args, parse = JSON.parse) {
  const run = spawnSync(join(process.env.MORROWGATE_NATIVE_BUILD ?? join(repositoryRoot, 'build/native'), 'cli/morrowgate-cli'),
    ['--json', ...args], { encoding: 'utf8' });
  return parse(run.stdout);
}

const key = 'A1B2C3D4E5F60718';
const blocks = ['0123456789ABCDEF', '00FF00FF12345678'];

const lessons = [
  ...[[key, blocks[0], false], ['133457799BBCDFF1', '85E813540F0AB405', true], ['0101010101010101', blocks[1], false]]
    .flatMap(([traceKey, input, decrypt]) => tables.map((t) => ({
      name: `trace --key-hex ${traceKey} --hex ${input}${decrypt ? ' --decrypt' : ''}`,
      page: () => module.trace(traceKey, input, decrypt, t.reverse, t.swap),
      cli: ['trace', '--key-hex', traceKey, '--hex', input, ...(decrypt ? ['--decrypt'] : []), ...rulesArgs(t)],
      t,
    }))),
  ...[key, '0101010101010101', '01FE01FE01FE01FE', '1F1F0E0E0E0E0E0E', '0000000000000000'].flatMap((factsKey) => tables.map((t) => ({
    name: `keyinfo --key-hex ${factsKey}`,
    page: () => module.keyFacts(factsKey, t.reverse, t.swap),
    cli: ['keyinfo', '--key-hex', factsKey, ...rulesArgs(t)],
    t,
  }))),
  ...tables.map((t) => ({
    name: 'keyinfo --list',
    page: () => module.fewRoundKeys(t.reverse, t.swap),
    cli: ['keyinfo', '--list', ...rulesArgs(t)],
    t,
  })),
  ...[[key, blocks[0]], ['0101010101010101', blocks[1]], ['FFFFFFFFFFFFFFFF', '0000000000000000']].flatMap(([complementKey, input]) => tables.map((t) => ({
    name: `complement --key-hex ${complementKey} --hex ${input}`,
    page: () => module.complement(complementKey, input, t.reverse, t.swap),
    cli: ['complement', '--key-hex', complementKey, '--hex', input, ...rulesArgs(t)],
    t,
  }))),
  ...[['plain', 1], ['plain', 64], ['key', 10], ['key', 8], ['key', 57]].flatMap(([target, bit]) => tables.map((t) => ({
    name: `avalanche --flip ${target}:${bit}`,
    page: () => module.spread(key, blocks[1], target, bit, t.reverse, t.swap),
    cli: ['avalanche', '--key-hex', key, '--hex', blocks[1], '--flip', `${target}:${bit}`, ...rulesArgs(t)],
    t,
  }))),
  ...[['plain', 3, 5, '7'], ['key', 20, 40, '18446744073709551615']].flatMap(([target, bit, samples, seed]) => tables.map((t) => ({
    name: `avalanche --flip ${target}:${bit} --samples ${samples} --seed ${seed}`,
    page: () => module.sampleTallies(target, bit, samples, seed, t.reverse, t.swap),
    cli: ['avalanche', '--flip', `${target}:${bit}`, '--samples', String(samples), '--seed', seed, ...rulesArgs(t)],
    t,
  }))),
  ...[1, 2, 3, 4, 5, 6, 7, 8].flatMap((box) => ['ddt', 'lat'].map((table) => ({
    name: `sbox --box ${box} --${table}`,
    page: () => module.sBoxTable(box, table),
    cli: ['sbox', '--box', String(box), `--${table}`],
    t: tables[0],
  }))),
  ...[
    { plain: '0123456789ABCDEF', cipher: 'B4A46FBF0342085D', plain2: '', cipher2: '', first: '133457799BBC??F1', second: '0E329232EA??0D73' },
    { plain: '0123456789ABCDEF', cipher: 'B4A46FBF0342085D', plain2: '0011223344556677', cipher2: '8E1F81D622724A38', first: '133457799BBC??F1', second: '0E329232EA??0D73' },
    { plain: '0123456789ABCDEF', cipher: '0000000000000000', plain2: '', cipher2: '', first: '1334577?9BBCDFF1', second: '0E329232EA6D0D7?' },
  ].flatMap((d) => tables.slice(0, 2).map((t) => ({
    name: `double ${d.cipher}${d.plain2 ? ' with a second pair' : ''}`,
    page: () => module.doubleDes(d.plain, d.cipher, d.plain2, d.cipher2, d.first, d.second, t.reverse, t.swap),
    cli: ['double', '--plain-hex', d.plain, '--cipher-hex', d.cipher,
      ...(d.plain2 ? ['--plain2-hex', d.plain2, '--cipher2-hex', d.cipher2] : []),
      '--first-pattern', d.first, '--second-pattern', d.second, ...rulesArgs(t)],
    t,
  }))),
];

for (const lesson of lessons) {
  test(`the module's ${lesson.name} ${rulesArgs(lesson.t).join(' ') || 'under the standard table'} is the CLI's`, () => {
    const page = JSON.parse(lesson.page());
    assert.equal(page.error, undefined, JSON.stringify(page));
    assert.deepEqual(page, cliJsonAnyExit(lesson.cli));
  });
}


// A space of a few hundred candidates with a key planted in it (the ciphertext the test kit's DES
// makes under the table) or with none (the ciphertext of a key outside it), under the standard
// table and rearranged ones. The time and the speed of the two runs differ; everything else of the
// document is the same, the threads too, as the CLI runs on one.
const searchModules = await Promise.all(['words64', 'simd128'].map(async (words) => ({
  words,
  module: await createRequire(import.meta.url)(join(repositoryRoot, `build/web-cmake/web/search_module_${words}.js`))(),
})));
const searchPlain = '0123456789ABCDEF';
const searches = [
  { planted: key, pattern: 'A1B2C3D4E5F6??1?', inSpace: true },
  { planted: '0E329232EA6D0D73', pattern: '0E329232EA6D?D7?', inSpace: true },
  { planted: '133457799BBCDFF1', pattern: 'A1B2C3D4E5F6??1?', inSpace: false },
];
for (const { words, module: searchModule } of searchModules) {
  for (const { planted, pattern, inSpace } of searches) {
    for (const t of tables.slice(0, 3)) {
      const rules = rulesArgs(t);
      test(`the ${words} search module's search of ${pattern} for ${planted} ${rules.join(' ') || 'under the standard table'} is the CLI's`, () => {
        const cipher = fipsTrace(planted, searchPlain, { rules: rules[1] ?? '' }).get('OUTPUT');
        assert.equal(setSearchPattern(searchModule, { hex: pattern }), 0);
        searchModule._search_set_pair(BigInt('0x' + searchPlain), BigInt('0x' + cipher));
        searchModule._search_set_rules(t.reverse ? 1 : 0, t.swap ? 1 : 0);
        const size = unsignedSearchNumber(searchModule._search_space_size());
        const count = searchModule._search_range(0n, size);
        const found = Array.from({ length: count }, (_, i) => unsignedSearchNumber(searchModule._search_hit(i)));
        const page = searchResultDocument(searchModule, {
          found, searched: size, seconds: 0, keysPerSecond: 0, threads: 1, stopped: false, position: 0n,
        });
        const cli = cliJsonAnyExit(['search', '--plain-hex', searchPlain, '--cipher-hex', cipher,
          '--key-pattern', pattern, '--threads', '1', ...rules], parseSearchDocument);
        for (const timed of ['seconds', 'keys_per_second']) {
          delete page[timed];
          delete cli[timed];
        }
        assert.deepEqual(page, cli);
        // The planted key is found, and only it: the kit's DES maps the plaintext under it to the
        // ciphertext.
        assert.equal(page.found.length, inSpace ? 1 : 0, JSON.stringify(page));
        for (const foundKey of page.found) {
          assert.equal(fipsTrace(foundKey, searchPlain, { rules: rules[1] ?? '' }).get('OUTPUT'), cipher);
        }
      });
    }
  }
}
