#pragma once
// A timed input script, one command a line, played frame by frame:
//   wait MS                 let MS milliseconds pass
//   tap X Y                 press and release at (X, Y)
//   drag X1 Y1 X2 Y2 MS     press at (X1, Y1), move to (X2, Y2) over MS, release
//   hover X Y               move the pointer without a button
//   type TEXT               type the rest of the line as text input
//   back                    press the back key
//   shot FILE               write a screenshot of the screen as shown: both
//                           trees, so the text entries on the classic tree too
//   quit                    stop the program
// Coordinates are design units of 768 across; "#" starts a comment.
#include <string>
#include <vector>

namespace rt {

struct script_command {
    enum class kind { wait, tap, drag, hover, type, back, shot, quit };
    kind what = kind::wait;
    double args[5] = {0, 0, 0, 0, 0};
    std::string text;
};

class input_script {
public:
    // Parses the lines; a bad line is reported in out_error and skipped.
    static input_script parse(const std::string& in_text, std::string* out_error = nullptr);
    static input_script load(const std::string& in_path, std::string* out_error = nullptr);

    const std::vector<script_command>& commands() const { return commands_; }
    bool empty() const { return commands_.empty(); }

private:
    std::vector<script_command> commands_;
};

}  // namespace rt
