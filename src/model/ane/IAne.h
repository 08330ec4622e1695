#pragma once
// The two operations every platform wrapper has.
namespace model {

class IAne {
  public:
    virtual ~IAne() = default;
    virtual void initialize() = 0;
    virtual void dispose() = 0;
};

}  // namespace model
