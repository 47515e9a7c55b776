/*
 * Answers questions about a set of records and applies one edit to each of them. It holds only the
 * pointers it was given, so the records must outlive it. Reads gather keywords and captions record
 * by record, and writes loop over the same list in its order.
 */
#include "photoselection.h"

#include "photo.h"

#include <algorithm>

PhotoSelection::PhotoSelection(const QList<Photo *> &photos)
    : m_photos(photos)
{
}

QStringList PhotoSelection::tags() const
{
    QStringList all;
    for (const Photo *photo : m_photos)
        all += photo->get_keywords();
    // Sorting is case-sensitive by character code, so {"b", "A", "a"} becomes {"A", "a", "b"}.
    all.removeDuplicates();
    all.sort(Qt::CaseSensitive);
    return all;
}

QStringList PhotoSelection::hierarchicalTags() const
{
    QStringList all;
    for (const Photo *photo : m_photos)
        all += photo->get_keyword_hierarchy();
    all.removeDuplicates();
    all.sort(Qt::CaseSensitive);
    return all;
}

QStringList PhotoSelection::commonTags() const
{
    if (m_photos.isEmpty())
        return QStringList();
    // Starts from the first record's keywords and drops any that a later record lacks; repeats
    // within the first record's list stay.
    QStringList common = m_photos.first()->get_keywords();
    for (int i = 1; i < m_photos.size(); ++i) {
        const QStringList keywords = m_photos.at(i)->get_keywords();
        common.erase(std::remove_if(common.begin(), common.end(),
                                    [&](const QString &tag) { return !keywords.contains(tag); }),
                     common.end());
    }
    common.sort(Qt::CaseSensitive);
    return common;
}

QString PhotoSelection::caption() const
{
    if (m_photos.isEmpty())
        return QString();
    QString caption = m_photos.first()->get_caption();
    for (int i = 1; i < m_photos.size(); ++i) {
        const QString next = m_photos.at(i)->get_caption();
        // Example: the captions "a", "b", "a" give the marker at the second record and keep it at
        // the third, since "a" differs from the marker.
        if (next != caption && !(next.isEmpty() && caption.isEmpty()))
            caption = QStringLiteral("[Multiple values]");
    }
    return caption;
}

void PhotoSelection::addTags(const QStringList &tags)
{
    if (tags.isEmpty())
        return;
    for (Photo *photo : qAsConst(m_photos))
        photo->set_keywords(QStringList(), tags);
}

void PhotoSelection::removeTags(const QStringList &tags)
{
    if (tags.isEmpty())
        return;
    for (Photo *photo : qAsConst(m_photos))
        photo->set_keywords(tags, QStringList());
}

void PhotoSelection::setCaption(const QString &caption)
{
    for (Photo *photo : qAsConst(m_photos))
        photo->set_caption(caption);
}

namespace {
// Partially checked leaves the flag and the value as the record had them; unchecked clears the
// flag but keeps the old value; checked sets both.
template<typename T>
void applyPart(Qt::CheckState state, const T &value, bool &flag, T &part)
{
    if (state == Qt::PartiallyChecked)
        return;
    flag = state == Qt::Checked;
    if (flag)
        part = value;
}
} // namespace

void PhotoSelection::setLensData(const QString &name, Qt::CheckState nameState, double value1,
                                 Qt::CheckState value1State, double value2,
                                 Qt::CheckState value2State, double value3,
                                 Qt::CheckState value3State)
{
    for (Photo *photo : qAsConst(m_photos)) {
        // Reads the merged lens, so unset parts carry baseLens values; writing it back stores
        // those values in lens, while their flags stay cleared.
        LENS_DATA lens;
        photo->get_lens_data(lens);
        applyPart(nameState, name, lens.nameSet, lens.name);
        applyPart(value1State, value1, lens.value1Set, lens.value1);
        applyPart(value2State, value2, lens.value2Set, lens.value2);
        applyPart(value3State, value3, lens.value3Set, lens.value3);
        photo->set_lens_data(lens);
    }
}
