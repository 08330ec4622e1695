#pragma once
// A copyable callable, like std::function but lighter: each kind of callable it holds costs one
// call thunk and one copy-or-delete routine, with no type information, which keeps the many
// lambdas of the game (listeners, painters, frame scripts, factories) small in the web build.
// The callable lives on the heap; an empty Function compares equal to nullptr and aborts when
// called.
#include <cstdlib>
#include <type_traits>
#include <utility>

namespace rt {

template <class Signature>
class Function;

template <class R, class... A>
class Function<R(A...)> {
  public:
    Function() noexcept = default;
    Function(std::nullptr_t) noexcept {}

    template <class F, class D = std::decay_t<F>,
              class = std::enable_if_t<!std::is_same_v<D, Function> && std::is_invocable_r_v<R, D&, A...>>>
    Function(F&& f) {
        if constexpr (std::is_pointer_v<std::remove_reference_t<F>>) {  // a null function pointer is empty
            if (f == nullptr) return;
        }
        obj_ = new D(std::forward<F>(f));
        call_ = [](void* o, A... a) -> R {
            if constexpr (std::is_void_v<R>)
                (*static_cast<D*>(o))(std::forward<A>(a)...);
            else
                return (*static_cast<D*>(o))(std::forward<A>(a)...);
        };
        keep_ = [](void* o, bool copy) -> void* {
            if (copy) return new D(*static_cast<const D*>(o));
            delete static_cast<D*>(o);
            return nullptr;
        };
    }

    Function(const Function& o) : obj_(o.obj_ ? o.keep_(o.obj_, true) : nullptr), call_(o.call_), keep_(o.keep_) {}
    Function(Function&& o) noexcept : obj_(o.obj_), call_(o.call_), keep_(o.keep_) {
        o.obj_ = nullptr;
        o.call_ = nullptr;
        o.keep_ = nullptr;
    }
    ~Function() {
        if (obj_) keep_(obj_, false);
    }

    Function& operator=(Function o) noexcept {
        swap(o);
        return *this;
    }
    Function& operator=(std::nullptr_t) noexcept {
        Function().swap(*this);
        return *this;
    }

    void swap(Function& o) noexcept {
        std::swap(obj_, o.obj_);
        std::swap(call_, o.call_);
        std::swap(keep_, o.keep_);
    }

    explicit operator bool() const noexcept { return call_ != nullptr; }

    R operator()(A... a) const {
        if (!call_) std::abort();  // as calling an empty std::function would end the program
        return call_(obj_, std::forward<A>(a)...);
    }

    friend bool operator==(const Function& f, std::nullptr_t) noexcept { return !f; }
    friend bool operator==(std::nullptr_t, const Function& f) noexcept { return !f; }
    friend bool operator!=(const Function& f, std::nullptr_t) noexcept { return bool(f); }
    friend bool operator!=(std::nullptr_t, const Function& f) noexcept { return bool(f); }

  private:
    void* obj_ = nullptr;
    R (*call_)(void*, A...) = nullptr;
    void* (*keep_)(void*, bool) = nullptr;
};

}  // namespace rt
