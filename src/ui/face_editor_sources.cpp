// The face files of the game folder, the list of loaded faces and their names.

#include <QComboBox>
#include <algorithm>

#include "facedata/face_names.h"
#include "facedata/face_source.h"
#include "settings/program_folder.h"
#include "ui/face_editor_dlg.h"
#include "ui/ui_texts.h"
#include "ui/user_prompts.h"

namespace {

// The combo box keeps its items sorted by text, as a sorted list box does.
void AddSortedItem(QComboBox& combo, const QString& label) {
    int position = 0;
    while (position < combo.count() &&
           QString::compare(combo.itemText(position), label, Qt::CaseInsensitive) <= 0) {
        ++position;
    }
    combo.insertItem(position, label);
}

std::string ToLabelBytes(const QString& label) { return label.toUtf8().toStdString(); }

}  // namespace

void CFaceEditorDlg::DiscoverSources() {
    for (const marvkao::FaceSource& source : marvkao::FaceSources) {
        if (marvkao::FileExists(marvkao::SourceFileForLabel(m_strGameFolder, source.label))) {
            AddSortedItem(*m_sourceCombo,
                          QString::fromUtf8(source.label.data(),
                                            static_cast<qsizetype>(source.label.size())));
        }
    }
    if (m_sourceCombo->count() > 0) m_sourceCombo->setCurrentIndex(0);
    LoadCurrentSource();
}

std::string CFaceEditorDlg::CurrentSourcePath() const {
    return marvkao::SourceFileForLabel(m_strGameFolder, ToLabelBytes(m_sourceCombo->currentText()));
}

void CFaceEditorDlg::LoadCurrentSource() {
    if (m_sourceCombo->count() == 0) return;
    EnableControl(IDC_OPEN_PICTURE, true);
    const std::string label = ToLabelBytes(m_sourceCombo->currentText());
    const std::string path = marvkao::SourceFileForLabel(m_strGameFolder, label);
    FreeFaceList();
    m_nPage = 1;

    auto loaded = marvkao::LoadFaceFile(path);
    // A file that cannot be opened leaves the list empty; nothing is reported.
    if (!loaded) return;
    m_faceList = std::move(loaded).value();
    m_nSelectedSlot = 0;
    m_nPageCount = marvkao::PageCountFor(m_faceList.size());

    const marvkao::FaceSource* source = marvkao::FindSourceByLabel(label);
    m_namesEncoding = marvkao::NameEncoding::Cp949;
    if (source != nullptr && source->namesApplied) LoadFaceNames();
    RefreshView();
    CopySelectedFaceToWorkingPicture();
}

void CFaceEditorDlg::LoadFaceNames() {
    const std::string path = marvkao::GetProgramFolder() + std::string(marvkao::kNamesFileName);
    const auto entries = marvkao::ReadNamesFile(path);
    if (!entries) {
        m_prompts.ShowMessage(this, ui_text::NamesReadFailed());
        return;
    }
    marvkao::ApplyFaceNames(m_faceList, entries.value());
    // Read as the command-line tool and the contact sheet read the same faces' names.
    m_namesEncoding = marvkao::DetectNameEncoding(m_faceList);
}

void CFaceEditorDlg::FreeFaceList() { m_faceList.clear(); }

marvkao::FaceRecord* CFaceEditorDlg::FindFaceAt(int slot) const {
    return marvkao::FindFaceAt(m_faceList, m_nPage, slot);
}
