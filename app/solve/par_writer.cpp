#include "app/solve/par_writer.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace solve {
namespace {

using Json = nlohmann::ordered_json;

// {"Key": value, ...} with a space after each colon and comma, as the table's authors write it.
std::string Row(const Json& row) {
    std::string text = "{";
    bool first = true;
    for (const auto& [key, value] : row.items()) {
        text += (first ? "\"" : ", \"") + key + "\": ";
        if (value.is_array()) {
            std::string list = "[";
            for (std::size_t i = 0; i < value.size(); ++i) {
                list += (i == 0 ? "" : ", ") + value[i].dump();
            }
            text += list + "]";
        } else {
            text += value.dump();
        }
        first = false;
    }
    return text + "}";
}

}  // namespace

void WritePars(const std::string& path, const std::vector<LevelMeasure>& levels) {
    Json table;
    {
        std::ifstream in(path);
        if (!in) {
            throw std::runtime_error("cannot read the level table \"" + path + "\"");
        }
        table = Json::parse(in);
    }
    for (const LevelMeasure& level : levels) {
        Json& row = table.at(static_cast<std::size_t>(level.level));
        if (level.Par() > 0) {
            row["Par"] = level.Par();
        } else {
            row.erase("Par");
        }
    }
    std::ofstream out(path);
    out << "[\n";
    for (std::size_t i = 0; i < table.size(); ++i) {
        out << "  " << Row(table[i]) << (i + 1 < table.size() ? ",\n" : "\n");
    }
    out << "]\n";
    if (!out) {
        throw std::runtime_error("cannot write the level table \"" + path + "\"");
    }
}

}  // namespace solve
