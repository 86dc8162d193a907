// Texts given on the command line (keys, plaintexts) in the code page that --encoding names, and
// the characters of a UTF-8 text as error messages point at them.
#pragma once

#include <cstddef>
#include <string>

#include "cli/choices.h"
#include "cli/platform.h"

// "utf-8" and "gbk" as --encoding takes them.
const Choices<CodePage>& CodePages();

// The option's UTF-8 text in the code page. UsageError naming the option, the position and the
// character when a character has no form in the code page, or when the text is not UTF-8 at all.
std::string TextInCodePage(const std::string& option, const std::string& utf8, CodePage page);

// The length of the UTF-8 character that starts with this byte, 1 for a byte that starts none.
std::size_t Utf8CharacterLength(const std::string& text, std::size_t offset);

// The character at a byte offset, quoted for a message: 'G', or '\x01' for a control byte or a
// byte that starts no UTF-8 character.
std::string QuotedCharacter(const std::string& text, std::size_t offset);

// The text quoted for a message: 'text', with each control byte and each byte that starts no
// UTF-8 character written as \xFF is, so that a message carries only whole UTF-8 characters.
std::string QuotedText(const std::string& text);

// How many terminal columns the UTF-8 text takes: two for a CJK character, one for others.
std::size_t DisplayWidth(const std::string& text);

// The text followed by spaces up to `width` columns (at least one space).
std::string PadTo(const std::string& text, std::size_t width);
