#pragma once

#include "content/TileMaker.h"

#include <QStringList>

#include <vector>

namespace hallwise::test {

/// A TileMaker that records every tile asked for and answers with a plain tile of the real size.
class FakeTileMaker : public TileMaker {
public:
    struct Call {
        Image picture;
        QStringList titles;
    };

    Image makeImage(const Image& picture, const QString& title) const override;
    Image makeImage(const Image& picture, const QString& title1, const QString& title2) const override;

    const std::vector<Call>& calls() const { return m_calls; }
    void clear() { m_calls.clear(); }

private:
    Image record(const Image& picture, QStringList titles) const;

    mutable std::vector<Call> m_calls;
};

} // namespace hallwise::test
