#include "platform/SystemBeep.h"

#include <canberra.h>

namespace {

// The sound theme's "bell" event through libcanberra: it sounds on X11 and
// Wayland alike and follows the learner's sound theme, where the X11 bell
// is silent under Wayland and without a bell module.
class CanberraBeep final : public SystemBeep
{
public:
    CanberraBeep()
    {
        if (ca_context_create(&m_context) != CA_SUCCESS) {
            m_context = nullptr;
            return;
        }
        ca_context_change_props(m_context, CA_PROP_APPLICATION_NAME, "Lernwendel",
                                CA_PROP_APPLICATION_ID, "lernwendel", nullptr);
    }
    ~CanberraBeep() override
    {
        if (m_context)
            ca_context_destroy(m_context);
    }
    CanberraBeep(const CanberraBeep &) = delete;
    CanberraBeep &operator=(const CanberraBeep &) = delete;

    void Beep() override
    {
        // Plays in the background; a missing theme or output is silence.
        if (m_context)
            ca_context_play(m_context, 0, CA_PROP_EVENT_ID, "bell", CA_PROP_EVENT_DESCRIPTION,
                            "Hinweiston", nullptr);
    }

private:
    ca_context *m_context = nullptr;
};

} // namespace

std::unique_ptr<SystemBeep> SystemBeep::Create()
{
    return std::make_unique<CanberraBeep>();
}
