// Texts as the bytes a box holds: code page 936 (GBK) as Windows has it, the default, or UTF-8.
//
// Browsers decode GBK (TextDecoder('gbk')) but encode only UTF-8, so the table of code page 936 is
// made at first use by decoding every double-byte code once, and turned round for encoding. The
// browser's GBK is the WHATWG Encoding Standard's, which agrees with Windows' table of code page
// 936 for every single byte and every double-byte code except those in windowsDifferences, taken
// from Windows' table: web/check_code_page.py compares the two, code by code, in Chromium.
// Encoding takes a character only where its code decodes back to it (as Windows does with
// WC_NO_BEST_FIT_CHARS); decoding gives '?' for a code with no character, and a lead byte takes
// the byte after it, as Windows does.
(function (MG) {
  'use strict';

  // The codes where Windows' code page 936 differs from the browser's GBK, with Windows' character:
  // the byte FF, the euro sign's second code A2E3, A3A0, and codes that GB 18030 gave characters of
  // their own that Windows keeps in the private use area.
  const windowsDifferences = [
    [0xFF, 0xF8F5], [0xA2E3, 0xE76C], [0xA3A0, 0xE5E5], [0xA6D9, 0xE78D], [0xA6DA, 0xE78E], [0xA6DB, 0xE78F],
    [0xA6DC, 0xE790], [0xA6DD, 0xE791], [0xA6DE, 0xE792], [0xA6DF, 0xE793], [0xA6EC, 0xE794], [0xA6ED, 0xE795],
    [0xA6F3, 0xE796], [0xA8BC, 0xE7C7], [0xA8BF, 0xE7C8], [0xA989, 0xE7E7], [0xA98A, 0xE7E8], [0xA98B, 0xE7E9],
    [0xA98C, 0xE7EA], [0xA98D, 0xE7EB], [0xA98E, 0xE7EC], [0xA98F, 0xE7ED], [0xA990, 0xE7EE], [0xA991, 0xE7EF],
    [0xA992, 0xE7F0], [0xA993, 0xE7F1], [0xA994, 0xE7F2], [0xA995, 0xE7F3], [0xFE50, 0xE815], [0xFE54, 0xE819],
    [0xFE55, 0xE81A], [0xFE56, 0xE81B], [0xFE57, 0xE81C], [0xFE58, 0xE81D], [0xFE59, 0xE81E], [0xFE5A, 0xE81F],
    [0xFE5B, 0xE820], [0xFE5C, 0xE821], [0xFE5D, 0xE822], [0xFE5E, 0xE823], [0xFE5F, 0xE824], [0xFE60, 0xE825],
    [0xFE61, 0xE826], [0xFE62, 0xE827], [0xFE63, 0xE828], [0xFE64, 0xE829], [0xFE65, 0xE82A], [0xFE66, 0xE82B],
    [0xFE67, 0xE82C], [0xFE68, 0xE82D], [0xFE69, 0xE82E], [0xFE6A, 0xE82F], [0xFE6B, 0xE830], [0xFE6D, 0xE832],
    [0xFE6E, 0xE833], [0xFE6F, 0xE834], [0xFE70, 0xE835], [0xFE71, 0xE836], [0xFE72, 0xE837], [0xFE73, 0xE838],
    [0xFE74, 0xE839], [0xFE75, 0xE83A], [0xFE77, 0xE83C], [0xFE78, 0xE83D], [0xFE79, 0xE83E], [0xFE7A, 0xE83F],
    [0xFE7B, 0xE840], [0xFE7C, 0xE841], [0xFE7D, 0xE842], [0xFE7E, 0xE843], [0xFE80, 0xE844], [0xFE81, 0xE845],
    [0xFE82, 0xE846], [0xFE83, 0xE847], [0xFE84, 0xE848], [0xFE85, 0xE849], [0xFE86, 0xE84A], [0xFE87, 0xE84B],
    [0xFE88, 0xE84C], [0xFE89, 0xE84D], [0xFE8A, 0xE84E], [0xFE8B, 0xE84F], [0xFE8C, 0xE850], [0xFE8D, 0xE851],
    [0xFE8E, 0xE852], [0xFE8F, 0xE853], [0xFE90, 0xE854], [0xFE92, 0xE856], [0xFE93, 0xE857], [0xFE94, 0xE858],
    [0xFE95, 0xE859], [0xFE96, 0xE85A], [0xFE97, 0xE85B], [0xFE98, 0xE85C], [0xFE99, 0xE85D], [0xFE9A, 0xE85E],
    [0xFE9B, 0xE85F], [0xFE9C, 0xE860], [0xFE9D, 0xE861], [0xFE9E, 0xE862], [0xFE9F, 0xE863], [0xFEA0, 0xE864],
  ];

  let table = null; // {decode: Map code -> character, encode: Map character -> byte string}

  function buildTable() {
    const decode = new Map();
    for (let byte = 0; byte < 0x80; ++byte) decode.set(byte, String.fromCharCode(byte));
    decode.set(0x80, '\u20ac');
    // Every pair of a lead byte 81 ... FE and a trail byte 40 ... 7E or 80 ... FE, each followed by
    // a line feed: a code with no character decodes to U+FFFD (and its trail byte, when that is
    // ASCII), so each line holds one character exactly when the code has one.
    const bytes = [];
    const codes = [];
    for (let lead = 0x81; lead <= 0xfe; ++lead) {
      for (let trail = 0x40; trail <= 0xfe; ++trail) {
        if (trail === 0x7f) continue;
        bytes.push(lead, trail, 0x0a);
        codes.push((lead << 8) | trail);
      }
    }
    const lines = new TextDecoder('gbk').decode(new Uint8Array(bytes)).split('\n');
    codes.forEach((code, i) => {
      if (lines[i].length === 1 && lines[i] !== '\ufffd') decode.set(code, lines[i]);
    });
    for (const [code, character] of windowsDifferences) decode.set(code, String.fromCharCode(character));
    const encode = new Map();
    for (const [code, character] of decode) {
      // The first code of a character is the one Windows encodes it with (the single byte 80 for
      // the euro sign, ahead of any double-byte code).
      if (!encode.has(character)) {
        encode.set(character, code < 0x100 ? String.fromCharCode(code)
                                            : String.fromCharCode(code >> 8, code & 0xff));
      }
    }
    return { decode, encode };
  }

  function gbk() {
    table = table || buildTable();
    return table;
  }

  // How a message names a character: 'x', or U+XXXX for one that does not show.
  function quoted(character) {
    const code = character.codePointAt(0);
    return code < 0x20 || code === 0x7f ? `U+${code.toString(16).toUpperCase().padStart(4, '0')}`
                                         : `'${character}'`;
  }

  MG.codePages = {
    names: () => [['gbk', MG.say('GBK（代码页 936）', 'GBK (code page 936)')], ['utf-8', 'UTF-8']],

    // {bytes} (one character a byte), or {problem} naming the first character with no form.
    encode(text, page) {
      let bytes = '';
      let position = 0;
      for (const character of text) {
        ++position;
        const code = character.codePointAt(0);
        if (code >= 0xd800 && code <= 0xdfff) {
          return { problem: MG.say(`第 ${position} 个字符不是完整的 Unicode 字符`,
                                   `character ${position} is not a whole Unicode character`) };
        }
        if (page === 'utf-8') {
          for (const byte of new TextEncoder().encode(character)) bytes += String.fromCharCode(byte);
        } else if (code < 0x80) {
          bytes += character;
        } else if (gbk().encode.has(character)) {
          bytes += gbk().encode.get(character);
        } else {
          return { problem: MG.say(`第 ${position} 个字符 ${quoted(character)} 没有 GBK 编码`,
                                   `character ${position}, ${quoted(character)}, has no GBK form`) };
        }
      }
      return { bytes };
    },

    // The text that a box shows for these bytes: a code with no character shows as '?'.
    decode(bytes, page) {
      if (page === 'utf-8') {
        return new TextDecoder('utf-8').decode(Uint8Array.from(bytes, (c) => c.charCodeAt(0)));
      }
      const { decode } = gbk();
      let text = '';
      for (let i = 0; i < bytes.length; ++i) {
        const byte = bytes.charCodeAt(i);
        // A lead byte takes the byte after it, as Windows reads code page 936.
        const code = byte >= 0x81 && byte <= 0xfe && i + 1 < bytes.length
          ? (byte << 8) | bytes.charCodeAt(++i) : byte;
        text += decode.has(code) ? decode.get(code) : '?';
      }
      return text;
    },

    // For the check of the table against Windows': every code with its character, and every
    // character with its bytes.
    tables: () => ({ decode: [...gbk().decode], encode: [...gbk().encode] }),
  };
})(window.MG = window.MG || {});
