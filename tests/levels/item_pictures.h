#pragma once

#include <filesystem>

#include "runtime/level.h"
#include "table_check.h"

// Holds each item of a level to the picture that stands for it, by name, so that two ids swapped in the table show.
// Item k's picture is child k of the group `items` in `itemsFile`, called by its id or else by what it places
// (`<use href="#coin"/>` is coin). `shownAs` names the file in the faults.
std::vector<TableFault> itemPictureFaults(const runtime::Level& level, const std::filesystem::path& itemsFile,
                                          const std::string& shownAs);
