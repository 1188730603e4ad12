/*
 * A fixed table from the story step to the texts of the left and right bubbles, with entries for
 * steps 5, 8, 11, 17, 18 and 19.
 */
#include "stages/game/state/tutorial/world6_go_nightmare/richard_lines.h"

namespace stages::game::state::tutorial::world6_go_nightmare {

std::pair<std::string, std::string> richard_lines(std::uint32_t in_step) {
    switch (in_step) {
        case 5: return {"누가 감히\n내 문 앞에 왔지?", "여긴 악몽의 입구야.\n돌아가는 게 좋을 걸!"};
        case 8: return {"잭을 데려가겠다고?", "잭은 벌써\n내 꿈속에 갇혔어.\n흐흐흐..."};
        case 11: return {"그 꽃 하나로\n날 이기겠다고?", "릴리의 꽃이라도\n악몽은 못 막아!"};
        case 17: return {"겁나지 않니?", "한 번 들어오면\n아무도 못 나가."};
        case 18: return {"정말 들어올 거야?", "좋아, 들어와 봐.\n길을 잃어도\n난 몰라!"};
        case 19: return {"그럼 안녕!", "악몽 속에서\n다시 만나자.\n흐흐흐!"};
        // Step 6, for one, lands here: the caller gets a pair of empty strings, not an error.
        default: return {"", ""};
    }
}

}  // namespace stages::game::state::tutorial::world6_go_nightmare
