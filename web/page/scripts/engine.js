// The page's access to the module built from the project's C++ (web/module/bindings.cpp): the
// rotation rules are set before every call, and the JSON documents are parsed here. Nothing here
// computes a cipher value.
(function (MG) {
  'use strict';
  let module = null;
  let rules = null;

  MG.loadEngine = async function () {
    module = await createMorrowgateModule();
  };

  function useRules(state) {
    const wanted = `${state.reverse}/${state.swap}`;
    if (wanted === rules) return;
    module.setRules(state.reverse, state.swap);
    rules = wanted;
  }

  // A text as a byte string, one character a byte, as the module takes byte strings.
  function utf8Bytes(text) {
    return String.fromCharCode(...new TextEncoder().encode(text));
  }

  const traces = new Map();
  MG.engine = {
    // The trace of one block under the state's rules; the last few are kept for stepping.
    trace(state, key, input, decrypt) {
      const id = [key, input, decrypt, state.reverse, state.swap].join('/');
      if (!traces.has(id)) {
        useRules(state);
        if (traces.size > 8) traces.delete(traces.keys().next().value);
        traces.set(id, JSON.parse(module.trace(key, input, decrypt)));
      }
      return traces.get(id);
    },
    keyFacts(state, key) {
      useRules(state);
      return JSON.parse(module.keyFacts(key));
    },
    fewRoundKeys(state) {
      useRules(state);
      return JSON.parse(module.fewRoundKeys());
    },
    spread(state, key, input, flip) {
      useRules(state);
      return JSON.parse(module.spread(key, input, flip.target, flip.bit));
    },
    sampleTallies(state, flip, samples, seed) {
      useRules(state);
      return JSON.parse(module.sampleTallies(flip.target, flip.bit, samples, seed));
    },
    sBoxes: () => JSON.parse(module.sBoxes()),
    // The S-boxes' difference and linear tables (web/module/design_documents.h) do not depend on
    // the rotation table.
    sBoxTables: (box) => JSON.parse(module.sBoxTables(box)),
    sBoxEntry: (box, table, row, column) => JSON.parse(module.sBoxEntry(box, table, row, column)),
    complement(state, key, input) {
      useRules(state);
      return JSON.parse(module.complement(key, input));
    },
    // A pattern goes in as its UTF-8 bytes; the parser stops at the first character that is
    // neither a digit nor ?, so its offset counts the characters before it.
    keyPattern: (pattern) => JSON.parse(module.keyPattern(utf8Bytes(pattern))),
    doubleDes(state, { plain, cipher, plain2, cipher2, first, second }) {
      useRules(state);
      return JSON.parse(module.doubleDes(plain, cipher, plain2, cipher2, utf8Bytes(first), utf8Bytes(second)));
    },
    // The panels take and give byte strings, one character a byte.
    panel(state, name, ...args) {
      useRules(state);
      return module[name](...args);
    },
    panelFacts(state) {
      useRules(state);
      return JSON.parse(module.panelFacts());
    },
  };
})(window.MG = window.MG || {});
