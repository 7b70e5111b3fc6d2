/*
 * Fetches an asset's text by name; a missing one ends in `FatalError`.
 */
#include "game/data/tables/TableAsset.h"

std::string TableAsset::Text(std::string_view name) {
    std::optional<std::string> text = Resources::Text(name);
    if (!text) throw FatalError{Format("The asset \"{0}\" is missing", name)};
    return std::move(*text);
}
