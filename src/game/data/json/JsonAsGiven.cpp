#include "game/data/json/JsonAsGiven.h"

#include <string>
#include <utility>
#include <vector>

#include "game/data/json/JsonHelper.h"

namespace JsonHelper {
namespace {

using Json = nlohmann::ordered_json;

/// Builds the tree value by value, as the library's reader does, but places each member in the list that underlies its
/// object, which keeps a name as often as it is given.
class Builder final : public nlohmann::json_sax<Json> {
public:
    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(number_integer_t value) override { return Add(value); }
    bool number_unsigned(number_unsigned_t value) override { return Add(value); }
    bool number_float(number_float_t value, const string_t&) override { return Add(value); }
    bool string(string_t& value) override { return Add(std::move(value)); }
    bool binary(binary_t& value) override { return Add(Json::binary(std::move(value))); }
    bool start_object(std::size_t) override { return Open(Json::object()); }
    bool key(string_t& given) override {
        name = std::move(given);
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(Json::array()); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& exception) override {
        error = exception.what();
        return false;
    }

    Json root;
    std::string error;

private:
    /// Places `value` in the innermost open object or array, and returns where it stands there. Its parent stays where
    /// it is until the value is closed, since only the innermost one grows.
    Json& Place(Json value) {
        if (open.empty()) return root = std::move(value);
        Json& parent = *open.back();
        if (parent.is_array()) return parent.emplace_back(std::move(value));
        auto& members = static_cast<Json::object_t::Container&>(parent.get_ref<Json::object_t&>());
        return members.emplace_back(std::move(name), std::move(value)).second;
    }

    bool Add(Json value) {
        Place(std::move(value));
        return true;
    }

    bool Open(Json empty) {
        open.push_back(&Place(std::move(empty)));
        return true;
    }

    bool Close() {
        open.pop_back();
        return true;
    }

    std::vector<Json*> open;
    std::string name;  // of the member whose value comes next
};

}  // namespace

Json TreeAsGiven(std::string_view text) {
    Builder builder;
    if (!Json::sax_parse(text, &builder)) throw Error(builder.error);
    return std::move(builder.root);
}

}  // namespace JsonHelper
