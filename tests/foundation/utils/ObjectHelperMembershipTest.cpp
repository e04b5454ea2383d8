// Which facade holds which of the object, widget and device helpers that only one of them has.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/utils/CommonFunction.h"
#include "foundation/utils/Commonfun.h"

namespace zumzum {
namespace {

template <class T>
concept HasGetChildFormList1 = requires {
    T::GetChildFormList1(nullptr);
};
template <class T>
concept HasGetComponentsInChildrenDeep1 = requires {
    T::template GetComponentsInChildrenDeep1<engine::Image>(nullptr);
};
template <class T>
concept HasGetComponentsInChildren2 = requires {
    T::template GetComponentsInChildren2<engine::Image>(nullptr);
};
template <class T>
concept HasShowableLabel = requires {
    T::SetLabel(engine::Ref<engine::Text>(), "a", true);
};
template <class T>
concept HasEitherSprite = requires {
    T::SetSprite(engine::Ref<engine::Image>(), true, "a", "b");
};
template <class T>
concept HasPerfectSprite = requires {
    T::SetSprite(engine::Ref<engine::Image>(), "a", true);
};
template <class T>
concept HasSetImageMat = requires {
    T::SetImageMat(engine::Ref<engine::Image>(), true, "a", "b");
};
template <class T>
concept HasSetColor = requires {
    T::SetColor(engine::Ref<engine::Image>(), true, engine::Color{}, engine::Color{});
};
template <class T>
concept HasSetBar = requires {
    T::SetBar(nullptr, 1.0f);
};
template <class T>
concept HasSetMaskableGraphicAlpha = requires {
    T::SetMaskableGraphicAlpha(nullptr, 1.0f);
};
template <class T>
concept HasSetRectTransformScale = requires {
    T::SetRectTransformScale(nullptr, engine::Vector2{});
};
template <class T>
concept HasSetChildsTextColor = requires {
    T::SetChildsTextColor(nullptr, "ffffff");
};
template <class T>
concept HasUIScreenPos = requires {
    T::UIScreenPos(nullptr);
};
template <class T>
concept HasUIScreenPosOverlay = requires {
    T::UIScreenPosOverlay(nullptr);
};
template <class T>
concept HasMousePosition = requires {
    T::MousePosition();
};
template <class T>
concept HasInvokeAction = requires {
    T::InvokeAction(true, engine::Callback<void()>(), engine::Callback<void()>());
};

static_assert(HasGetChildFormList1<Commonfun> && !HasGetChildFormList1<CommonFunction>);
static_assert(HasGetComponentsInChildrenDeep1<Commonfun> && !HasGetComponentsInChildrenDeep1<CommonFunction>);
static_assert(HasShowableLabel<Commonfun> && !HasShowableLabel<CommonFunction>);
static_assert(HasEitherSprite<Commonfun> && !HasEitherSprite<CommonFunction>);
static_assert(HasSetImageMat<Commonfun> && !HasSetImageMat<CommonFunction>);
static_assert(HasSetColor<Commonfun> && !HasSetColor<CommonFunction>);
static_assert(HasSetBar<Commonfun> && !HasSetBar<CommonFunction>);
static_assert(HasUIScreenPos<Commonfun> && !HasUIScreenPos<CommonFunction>);
static_assert(HasUIScreenPosOverlay<Commonfun> && !HasUIScreenPosOverlay<CommonFunction>);
static_assert(HasMousePosition<Commonfun> && !HasMousePosition<CommonFunction>);
static_assert(HasInvokeAction<Commonfun> && !HasInvokeAction<CommonFunction>);

static_assert(HasGetComponentsInChildren2<CommonFunction> && !HasGetComponentsInChildren2<Commonfun>);
static_assert(HasPerfectSprite<CommonFunction> && !HasPerfectSprite<Commonfun>);
static_assert(HasSetMaskableGraphicAlpha<CommonFunction> && !HasSetMaskableGraphicAlpha<Commonfun>);
static_assert(HasSetRectTransformScale<CommonFunction> && !HasSetRectTransformScale<Commonfun>);
static_assert(HasSetChildsTextColor<CommonFunction> && !HasSetChildsTextColor<Commonfun>);

}  // namespace
}  // namespace zumzum
