// The native programs that the page's answers are judged by: morrowgate-cli (the panels' own
// command logic and the lessons, on the engine), fips_trace (the test kit's DES written from
// FIPS 46-3, which shares no code with the engine) and fips_tables (the permutation tables found by
// sending bits through that DES), all from build/native. MORROWGATE_NATIVE_BUILD
// names another build folder.
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

export const repositoryRoot = join(dirname(fileURLToPath(import.meta.url)), '../../..');
const nativeBuild = process.env.MORROWGATE_NATIVE_BUILD ?? join(repositoryRoot, 'build/native');

// The program's standard output for these arguments; input, when given, is its standard input.
export function cli(args, input) {
  return execFileSync(join(nativeBuild, 'cli/morrowgate-cli'), args, { input, encoding: 'buffer' });
}

export function cliJson(args) {
  return JSON.parse(cli(['--json', ...args]).toString('utf8'));
}

// NAME VALUE lines into a Map; '#' lines are comments.
export function namedValues(text) {
  const values = new Map();
  for (const line of text.split('\n')) {
    if (!line.trim() || line.startsWith('#')) continue;
    const [name, value] = line.trim().split(/\s+/);
    values.set(name, value);
  }
  return values;
}

// Every step of one block through the kit's DES: C0..C16, D0..D16, K1..K16 (in the order used),
// IP, E<i>, EK<i>, S<i>, F<i>, L0..L16, R0..R16, OUTPUT.
export function fipsTrace(keyHex, inputHex, { rules = '', decrypt = false } = {}) {
  const args = [keyHex, inputHex];
  if (rules) args.push('--rules', rules);
  if (decrypt) args.push('--decrypt');
  const program = join(nativeBuild, 'web/tests/native/fips_trace');
  return namedValues(execFileSync(program, args, { encoding: 'utf8' }));
}

// FIPS 46-3's permutation tables as the kit's DES applies them (fips_tables): a Map from IP, FP, E,
// P, PC1 and PC2 to the input position (from 1) of each output position.
export function fipsTables() {
  const program = join(nativeBuild, 'web/tests/native/fips_tables');
  const tables = new Map();
  for (const line of execFileSync(program, { encoding: 'utf8' }).trim().split('\n')) {
    const [name, ...positions] = line.split(' ');
    tables.set(name, positions.map(Number));
  }
  return tables;
}

// The published worked example, tests/data/des_worked_example.txt.
export function workedExample() {
  return namedValues(readFileSync(join(repositoryRoot, 'tests/data/des_worked_example.txt'), 'utf8'));
}
