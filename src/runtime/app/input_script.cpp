/*
 * Turns script text into a list of commands, reading it line by line. A line that does not parse
 * adds a message to the error text and is left out, so one mistake does not lose the rest.
 */
#include "runtime/app/input_script.h"

#include <fstream>
#include <sstream>

namespace rt {

input_script input_script::parse(const std::string& in_text, std::string* out_error) {
    input_script s;
    std::istringstream lines(in_text);
    std::string line;
    int number = 0;
    auto fail = [&](const std::string& why) {
        if (out_error) *out_error += "line " + std::to_string(number) + ": " + why + "\n";
    };
    while (std::getline(lines, line)) {
        // Blank and comment lines count too, so the number in a message matches the file.
        ++number;
        // A line that begins with "type" keeps its "#", since the text to type may contain one.
        // Other lines are cut there, "shot" file names included.
        if (auto hash = line.find('#'); hash != std::string::npos && line.rfind("type", 0) != 0) line.erase(hash);
        std::istringstream in(line);
        std::string word;
        if (!(in >> word)) continue;
        script_command c;
        int wanted = 0;
        if (word == "wait") { c.what = script_command::kind::wait; wanted = 1; }
        else if (word == "tap") { c.what = script_command::kind::tap; wanted = 2; }
        else if (word == "drag") { c.what = script_command::kind::drag; wanted = 5; }
        else if (word == "hover") { c.what = script_command::kind::hover; wanted = 2; }
        else if (word == "back") c.what = script_command::kind::back;
        else if (word == "quit") c.what = script_command::kind::quit;
        else if (word == "type" || word == "shot") {
            c.what = word == "type" ? script_command::kind::type : script_command::kind::shot;
            std::string rest;
            std::getline(in, rest);
            // Only the separating space goes, so further leading spaces are typed. A carriage
            // return from a Windows line ending is dropped as well.
            if (!rest.empty() && rest[0] == ' ') rest.erase(0, 1);
            if (!rest.empty() && rest.back() == '\r') rest.pop_back();
            if (rest.empty()) {
                fail(word + " needs an argument");
                continue;
            }
            c.text = rest;
        } else {
            fail("unknown command '" + word + "'");
            continue;
        }
        bool ok = true;
        // "tap 10" fails on its second number and is reported as "tap needs 2 numbers"; words
        // after the wanted numbers are ignored.
        for (int i = 0; i < wanted; ++i)
            if (!(in >> c.args[i])) ok = false;
        if (!ok) {
            fail(word + " needs " + std::to_string(wanted) + " numbers");
            continue;
        }
        s.commands_.push_back(c);
    }
    return s;
}

input_script input_script::load(const std::string& in_path, std::string* out_error) {
    std::ifstream f(in_path);
    if (!f) {
        if (out_error) *out_error = "cannot read " + in_path;
        return {};
    }
    std::stringstream ss;
    ss << f.rdbuf();
    return parse(ss.str(), out_error);
}

}  // namespace rt
