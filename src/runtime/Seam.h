#pragma once

#include <memory>
#include <utility>

namespace ovs {

// A replaceable service: production code calls Seam<T>::get(). The game's main installs the real
// service (the platform's) once at start-up; tests install their own for a scope with
// Seam<T>::Scoped. With neither, T's `static std::unique_ptr<T> makeDefault()` serves: the service as
// a program without the platform has it (no sound card, no dialogs).
template <class T> class Seam {
public:
    static T& get() {
        if (override_) return *override_;
        if (!default_) default_ = T::makeDefault();
        return *default_;
    }

    static void install(std::unique_ptr<T> service) { default_ = std::move(service); }

    class Scoped {
    public:
        explicit Scoped(T& replacement) : previous_(override_) { override_ = &replacement; }
        ~Scoped() { override_ = previous_; }
        Scoped(const Scoped&) = delete;
        Scoped& operator=(const Scoped&) = delete;

    private:
        T* previous_;
    };

private:
    static inline T* override_ = nullptr;
    static inline std::unique_ptr<T> default_;
};

} // namespace ovs
