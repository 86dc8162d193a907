// A key search's pattern and kernel handed to the search module, and the keys it finds read back: the same
// code in the page, which reads the pattern as it is typed and names the keys found, and in every
// worker.
//
// A pattern is {hex} (16 digits with '?'), or {text, charset, characters}: text and characters
// are lists of characters, each as its bytes in the search's code page (a string of one character
// a byte), and charset is a set's name or '' for the characters.

// The module's 64-bit results come as signed BigInts; the search's numbers are unsigned.
const unsigned = (value) => BigInt.asUintN(64, value);

// Calls use with a pointer to bytes on the module's heap (a zero byte after them), freed after.
function withBytes(module, bytes, use) {
  const pointer = module._malloc(bytes.length + 1);
  try {
    module.HEAPU8.set(bytes, pointer);
    module.HEAPU8[pointer + bytes.length] = 0;
    return use(pointer);
  } finally {
    module._free(pointer);
  }
}

// Characters one after another, each as the count of its bytes followed by them.
const characterList = (characters) =>
  characters.flatMap((bytes) => [bytes.length, ...Array.from(bytes, (c) => c.charCodeAt(0))]);

// Sets the module's space; returns PatternError's kind, 0 for a good pattern.
export function setSearchPattern(module, pattern) {
  if (pattern.hex !== undefined) {
    return withBytes(module, new TextEncoder().encode(pattern.hex),
      (hex) => module._search_set_key_pattern(hex));
  }
  return withBytes(module, characterList(pattern.text), (text) =>
    withBytes(module, new TextEncoder().encode(pattern.charset), (charset) =>
      withBytes(module, characterList(pattern.characters), (characters) =>
        module._search_set_text_pattern(text, charset, characters))));
}

// Makes the module search with the kernel of its list called name; false where it has none.
export function setSearchKernel(module, name) {
  return withBytes(module, new TextEncoder().encode(name),
    (bytes) => module._search_set_kernel(bytes) === 1);
}

// The name of the kernel the module searches with.
export function searchKernelName(module) {
  const pointer = module._search_kernel_name();
  const end = module.HEAPU8.indexOf(0, pointer);
  return String.fromCharCode(...module.HEAPU8.subarray(pointer, end));
}

// Candidate index of the module's space: {index, key (odd parity), text}, text being a text
// pattern's key as its bytes ("[01]" for a character that shares its key byte), else null.
export function searchHit(module, index, textPattern) {
  let text = null;
  if (textPattern) {
    const pointer = module._search_key_text(index);
    text = String.fromCharCode(...module.HEAPU8.subarray(pointer, pointer + module._search_text_length()));
  }
  return { index, key: unsigned(module._search_key_at(index)), text };
}

export const unsignedSearchNumber = unsigned;

// A search's document read as JSON, its whole numbers as BigInts where the parser hands the
// reviver their digits (the page's browser does), so that a space of 2^56 candidates stays exact.
export const parseSearchDocument = (text) => JSON.parse(text, (key, value, context) =>
  (typeof value === 'number' && /^[0-9]+$/.test(context?.source ?? '') ? BigInt(context.source) : value));

// The search's result as morrowgate-cli search --json writes it, by the module's one writer
// (search/json/search_json.h), for the module's space: the candidates' numbers of the keys found,
// and how far (searched in this run, and the position reached when stopped) and how fast it went.
export function searchResultDocument(module, { found, searched, seconds, keysPerSecond, threads, stopped, position }) {
  module._search_result_clear();
  for (const index of found) module._search_result_add(index);
  const pointer = module._search_result_json(searched, seconds, keysPerSecond, threads, stopped ? 1 : 0, position);
  const end = module.HEAPU8.indexOf(0, pointer);
  return parseSearchDocument(new TextDecoder().decode(module.HEAPU8.subarray(pointer, end)));
}
