// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The twenty records files: their names, and reading and atomically replacing one of them.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace lumora {

// The name file of a rank is named by the rank ("source\3.txt"), its score file by the rank
// written twice ("source\33.txt", "source\1010.txt").
std::string nameFilePath(int rank);
std::string scoreFilePath(int rank);

// Every line break (CR alone, LF alone or CR LF) as CR LF, the way a stored text keeps them.
std::string withCrLfLineBreaks(std::string_view text);

// The most a records file may hold to be read: a name of a million letters. A larger file is
// none of the game's, and fails as a file that cannot be read, whatever its size.
constexpr std::size_t MaxRecordsFileBytes = std::size_t{1} << 20;

// The file's bytes, unchanged; fails with "Cannot open file <path>".
std::string loadRecordsFile(const std::string& path);

// The file's bytes, or nothing where loading it would fail.
std::optional<std::string> readRecordsFile(const std::string& path);

// Replaces the file by the bytes, adding nothing. The bytes go to a temporary file beside it,
// reach the disk, and are renamed over the old file, so that a crash, a kill, a power cut or a
// full disk leaves the old file or the new one, whole. The replacement keeps what the player
// made of the file: a symbolic link stays a link and its target is replaced; a file the player
// may not write is refused, as writing it in place would be. Where a rename cannot keep what
// writing in place keeps, the file is written and flushed in place instead: a file with
// several hard links, a file that is a mount point, a file whose owner, group or permissions
// the new file could not take (another owner's, in a sticky shared folder too), and a folder
// where no new file can be made. Written in place, the file keeps its old bytes until the new
// ones are sure to fit: a full disk refuses the room for them before anything changes, and
// where a write or a flush fails all the same, the old bytes it covered are put back. Fails
// with "Cannot create file <path>", leaving no temporary file.
void saveRecordsFile(const std::string& path, std::string_view bytes);

// Makes the renames of the last saves durable: one flush of the `source` folder for all of them.
void syncRecordsFolder();

// Whether anything stands at the path (a file that cannot be read counts).
bool recordsFileExists(const std::string& path);

} // namespace lumora
