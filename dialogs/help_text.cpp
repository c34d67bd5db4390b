// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The rules of the game as the Help window shows them.
#include "dialogs/help_text.h"

#include <algorithm>

namespace lumora {

// Keeps the rules twice, as the memo's lines and as whole sentences for speech, and maps a
// position in the first to an entry of the second. The lines are joined into one text, and a
// position is placed by counting the sentence ends before it in that text. Both tables are static
// constants, so the returned references stay valid for the whole run.
const std::array<std::string_view, HelpLineCount>& helpLines()
{
    // The memo wraps long lines at its width; the breaks here are the memo's own lines.
    static constexpr std::array<std::string_view, HelpLineCount> lines{
        "Цель игры: найти пары одинаковых картинок. За ",
        "каждую открытую пару дается 100 очков, если же вы ",
        "открываете несколько пар подряд, количество прибавляемых ",
        "за каждую последующую пару очков считается по формуле ",
        "score=100*n, где n-количество открытых подряд пар.",
        "Количество ходов ограничено. Оно уменьшается, если ",
        "Вы не угадываете пару, и остается прежним, если Вы ",
        "открыли две одинаковые картинки. В зависимости от ",
        "типа игры дается 18 (легкая), 10 (средняя) и 7 ",
        "(сложная) ходов. По умолчании при запуске программы ",
        "игра имеет легкий тип. Для смены типа нужно зайти в ",
        "\"Игра\" - \"тип игры\" и выбрать тип. При смене типа ",
        "автоматически начинается новая игра!",
        "Если Вы открыли все пары, а количество ходов еще не ",
        "кончилось, Вы можете продолжить игру, далее набирая ",
        "очки, нажав кнопку \"Продолжить\". При этом ходов Вы ",
        "получите столько, сколько их предусматривает данный ",
        "тип игры.",
        "Удачи!",
    };
    return lines;
}

std::string helpText()
{
    std::string text;
    for (std::string_view line : helpLines()) {
        // The break goes before every line but the first, so the text has no trailing one and
        // offsets match the memo.
        if (!text.empty())
            text += '\n';
        text += line;
    }
    return text;
}

} // namespace lumora

namespace lumora {

const std::array<std::string_view, HelpSentenceCount>& helpSentences()
{
    // Entry n must render the memo's sentence n, since helpSentenceAt counts sentences in the memo
    // and not here.
    static constexpr std::array<std::string_view, HelpSentenceCount> sentences{
        "Цель игры, найти пары одинаковых картинок.",
        "За каждую открытую пару дается 100 очков, если же вы открываете несколько пар подряд, "
        "количество прибавляемых за каждую последующую пару очков считается по формуле очки "
        "равны 100, умноженным на эн, где эн, количество открытых подряд пар.",
        "Количество ходов ограничено.",
        "Оно уменьшается, если Вы не угадываете пару, и остается прежним, если Вы открыли две "
        "одинаковые картинки.",
        "В зависимости от типа игры дается 18 ходов в легкой, 10 в средней и 7 в сложной.",
        "По умолчании при запуске программы игра имеет легкий тип.",
        "Для смены типа нужно зайти в меню Игра, пункт Тип игры, и выбрать тип.",
        "При смене типа автоматически начинается новая игра!",
        "Если Вы открыли все пары, а количество ходов еще не кончилось, Вы можете продолжить "
        "игру, далее набирая очки, нажав кнопку Продолжить.",
        "При этом ходов Вы получите столько, сколько их предусматривает данный тип игры.",
        "Удачи!",
    };
    return sentences;
}

int helpSentenceAt(std::size_t offset)
{
    // Characters, not bytes: every UTF-8 lead byte starts one.
    std::u32string characters;
    // Keeping the lead byte alone is enough: the marks, blank and line break sought below are
    // ASCII, which no lead byte of a longer character equals.
    for (const char byte : helpText())
        if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80)
            characters += static_cast<char32_t>(static_cast<unsigned char>(byte));
    int sentence = 0;
    // A sentence end counts only once the blank after it lies before the offset. The first full
    // stop is character 41 and its blank 42, so offset 42 still gives sentence 0 and offset 43
    // gives 1. Writing i + 1 < offset also keeps offset 0 from wrapping around.
    for (std::size_t i = 0; i + 1 < offset && i + 1 < characters.size(); ++i) {
        const bool ends = characters[i] == U'.' || characters[i] == U'!';
        if (ends && (characters[i + 1] == U' ' || characters[i + 1] == U'\n'))
            ++sentence;
    }
    return std::min(sentence, HelpSentenceCount - 1);
}

} // namespace lumora
