#pragma once
// savetool, the save inspector for players and support:
//   savetool decode [--key KEY] FILE               prints the value text of a save file
//   savetool encode --text TEXT --out FILE [--key KEY] [--force]
//                                                  writes a save file holding the text
//   savetool list [--key KEY] DIR                  every known save file of a data directory
// The key defaults to the game's; it is never printed. A file is only ever read, except
// the one `encode` writes (atomically). Exit status: 0 done, 1 a file could not be read or
// written, 2 a wrong command line.

#include <iosfwd>
#include <string>
#include <vector>

namespace ladderfall::savetool {

/// Runs the tool on the arguments after the program's name; returns the exit status.
int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace ladderfall::savetool
