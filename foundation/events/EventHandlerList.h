#pragma once
// The combined handler of one typed-bus key: callbacks of one shape in registration order, and the run of
// one post over them.
#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/Callback.h"
#include "foundation/events/EventArgument.h"

namespace zumzum::Utils {

class EventHandlerListBase;

/// One post over a key's handlers as they were when it started, its arguments converted once to their
/// parameter types. It holds its own copy of the list, so handlers may change the key while it runs.
class EventPost {
  public:
    virtual ~EventPost() = default;
    virtual size_t Count() const = 0;
    virtual bool IsAlive(size_t index) const = 0;
    /// Calls handler `index` when the post's arguments convert to its parameters; otherwise nothing.
    virtual void Call(size_t index) const = 0;
    /// Takes the last occurrence of handler `index` out of `entry` when entry has its shape; returns
    /// whether entry is left without handlers.
    virtual bool TakeOutOf(EventHandlerListBase& entry, size_t index) const = 0;
};

/// Shape-erased base, so one map can hold keys of different shapes.
class EventHandlerListBase {
  public:
    virtual ~EventHandlerListBase() = default;
    virtual std::unique_ptr<EventPost> StartPost(std::span<const EventArgument> args) const = 0;
};

template <class... A>
class EventHandlerList final : public EventHandlerListBase {
  public:
    using Handler = engine::Callback<void(A...)>;

    explicit EventHandlerList(Handler first) : handlers{std::move(first)} {}

    /// Takes out the last occurrence of handler; returns whether one was found.
    bool RemoveLast(const Handler& handler) {
        auto found = std::find(handlers.rbegin(), handlers.rend(), handler);
        if (found == handlers.rend()) return false;
        handlers.erase(std::next(found).base());
        return true;
    }

    std::unique_ptr<EventPost> StartPost(std::span<const EventArgument> args) const override {
        return std::make_unique<Post>(handlers, Convert(args, std::index_sequence_for<A...>{}));
    }

    std::vector<Handler> handlers;

  private:
    using Arguments = std::tuple<A...>;

    class Post final : public EventPost {
      public:
        Post(std::vector<Handler> list, std::optional<Arguments> arguments)
            : list_(std::move(list)), arguments_(std::move(arguments)) {}
        size_t Count() const override { return list_.size(); }
        bool IsAlive(size_t index) const override { return list_[index].IsAlive(); }
        void Call(size_t index) const override {
            if (arguments_) std::apply(list_[index], *arguments_);
        }
        bool TakeOutOf(EventHandlerListBase& entry, size_t index) const override {
            auto* same = dynamic_cast<EventHandlerList*>(&entry);
            return same != nullptr && same->RemoveLast(list_[index]) && same->handlers.empty();
        }

      private:
        std::vector<Handler> list_;
        std::optional<Arguments> arguments_;  // none: the post's arguments do not convert
    };

    template <size_t... I>
    static std::optional<Arguments> Convert([[maybe_unused]] std::span<const EventArgument> args,
                                            std::index_sequence<I...>) {
        if (args.size() != sizeof...(A)) return std::nullopt;
        std::tuple<std::optional<A>...> converted{ConvertArgument<A>(args[I])...};
        if (!(std::get<I>(converted).has_value() && ...)) return std::nullopt;
        return Arguments{std::move(*std::get<I>(converted))...};
    }
};

}  // namespace zumzum::Utils
