#pragma once
// A pool of hidden copies of one template, so that a run makes no objects
// once the pools are warm. Copies are children of the pool and never
// destroyed; each is either free (hidden, ready) or used (handed out). The
// free list is a stack: the copy returned last is handed out first. A dry
// pool grows by m_size copies at once.
#include "platform/assets/AssetSource.h"
#include "platform/assets/Prefab.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Tamri {

template <class T>
class BasePooler : public platform::Component {
public:
    // templateAddress names a registered prefab whose root carries a T.
    BasePooler(std::string templateAddress, int size) : m_template(std::move(templateAddress)), m_size(size) {
        if (m_size < 1) throw std::invalid_argument("pool of '" + m_template + "' needs a size of at least 1");
    }

    // A free copy, made first when none is left. It is not shown: the caller shows it.
    T* GetObject() {
        if (m_freeList.empty()) CreateObject(m_size);
        T* element = m_freeList.back();
        m_freeList.pop_back();
        m_usedList.push_back(element);
        return element;
    }

    // Takes a used copy back under the pool at local position zero, hidden.
    void ReturnObject(T* element) {
        auto used = std::find(m_usedList.begin(), m_usedList.end(), element);
        if (used == m_usedList.end()) {
            // Returning twice would put one copy in the free list twice and hand it out twice.
            platform::Log::Warning("[POOL] An object that is not in use was returned to the pool of " + m_template);
            return;
        }
        m_usedList.erase(used);
        m_freeList.push_back(element);
        platform::GameObject& object = element->GetGameObject();
        object.SetParent(&GetGameObject(), false);
        object.GetTransform().SetLocalPosition(glm::vec3(0.0f));
        object.SetActive(false);
    }

    // The used list itself: callers that return copies while walking it walk a copy or from the end.
    const std::vector<T*>& GetAllUsedObjects() const { return m_usedList; }
    const std::vector<T*>& GetAllFreeObjects() const { return m_freeList; }
    size_t Count() const { return m_freeList.size() + m_usedList.size(); }
    int Size() const { return m_size; }

protected:
    void Awake() override {
        m_freeList.reserve(static_cast<size_t>(m_size));
        m_usedList.reserve(static_cast<size_t>(m_size));
        CreateObject(m_size);
    }

    void CreateObject(int number) {
        if (!prefab_) prefab_ = platform::Prefab::Load(platform::AssetSource::Default(), m_template);
        if (!prefab_) throw std::logic_error("no prefab is registered under '" + m_template + "'");
        for (int i = 0; i < number; ++i) {
            platform::GameObject* copy = prefab_->Instantiate(&GetGameObject(), m_template);
            T* element = copy->GetComponent<T>();
            if (!element) throw std::logic_error("the prefab '" + m_template + "' lacks the pooled component");
            copy->SetActive(false);
            m_freeList.push_back(element);
        }
    }

private:
    std::string m_template;
    int m_size;
    std::vector<T*> m_freeList;
    std::vector<T*> m_usedList;
    std::shared_ptr<platform::Prefab> prefab_;
};

}  // namespace Tamri
