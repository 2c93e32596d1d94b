#pragma once
// The face a leaving customer shows: content or angry, over a world point.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

#include <glm/glm.hpp>

namespace Tamri {

class CustomerEmoticon : public platform::Component {
public:
    // Indexes of Emoticons, the two pictures of the face.
    static constexpr int kContent = 0;
    static constexpr int kAngry = 1;

    int Emoticon() const { return emoticon_; }
    bool IsAngry() const { return emoticon_ == kAngry; }
    const glm::vec3& WorldPosition() const { return worldPosition_; }

    void Show(bool angry, const glm::vec3& anchor) {
        emoticon_ = angry ? kAngry : kContent;
        worldPosition_ = anchor;
        GetGameObject().SetActive(true);
    }

private:
    int emoticon_ = kContent;
    glm::vec3 worldPosition_{0.0f};
};

}  // namespace Tamri
