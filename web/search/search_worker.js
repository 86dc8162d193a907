// A worker of the key search. Its script is the search module built with emcc (which defines
// createSearchModule) followed by this file, so that it can be made from a Blob URL: from a page
// opened as a file a worker can be made from nothing else.
//
// Messages from the page, answered in order:
//   {type: 'setup', pattern: {hex} or {text, charset}, plain, cipher (BigInt), reverse, swap}
//       -> {type: 'ready', wordBits, size} or {type: 'error', message}
//   {type: 'range', begin, end (BigInt)}
//       -> {type: 'done', begin, end, hits: [{index, key (BigInt), text}]}, after trying every
//          candidate from begin to end - 1; text is a text pattern's key as text, else null.
/* global createSearchModule */
'use strict';

const searchModule = createSearchModule();

// The module's 64-bit results come as signed BigInts; the search's numbers are unsigned.
const unsigned = (value) => BigInt.asUintN(64, value);

// A zero-terminated UTF-8 copy of text on the module's heap, passed to use and freed after.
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

let textPattern = false;

function setUp(module, message) {
  const pattern = message.pattern;
  textPattern = pattern.hex === undefined;
  const kind =
    pattern.hex !== undefined
      ? withText(module, pattern.hex, (hex) => module._search_set_key_pattern(hex))
      : withText(module, pattern.text, (text) =>
          withText(module, pattern.charset, (charset) =>
            module._search_set_text_pattern(text, charset)));
  if (kind !== 0) return {type: 'error', message: `pattern rejected (kind ${kind})`};
  module._search_set_pair(message.plain, message.cipher);
  module._search_set_rules(message.reverse ? 1 : 0, message.swap ? 1 : 0);
  return {type: 'ready', wordBits: module._search_word_bits(), size: unsigned(module._search_space_size())};
}

function searchRange(module, message) {
  const count = module._search_range(message.begin, message.end);
  const hits = [];
  for (let i = 0; i < count; ++i) {
    const index = unsigned(module._search_hit(i));
    const text = textPattern ? module.UTF8ToString(module._search_key_text(index)) : null;
    hits.push({index, key: unsigned(module._search_key_at(index)), text});
  }
  return {type: 'done', begin: message.begin, end: message.end, hits};
}

// Messages are taken in turn, each after the module is ready.
let queue = searchModule;
self.onmessage = (event) => {
  queue = queue.then((module) => {
    try {
      const answer =
        event.data.type === 'setup' ? setUp(module, event.data) : searchRange(module, event.data);
      self.postMessage(answer);
    } catch (error) {
      self.postMessage({type: 'error', message: String(error)});
    }
    return module;
  });
};
