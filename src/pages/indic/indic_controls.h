#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QSlider>

#include "pages/indic/siren_parts.h"
#include "pages/page_rows.h"

namespace zorvel::pages {

// The controls of the page "Индикация", rebuilt by every Create_Indic.
struct IndicControls {
    QGroupBox* duty = nullptr;
    QCheckBox* dutyActive = nullptr;
    QLabel* dutyActiveBack = nullptr;
    Row dutyDelay;

    QGroupBox* guard2 = nullptr;  // remote indicator
    Row extIndic, extIndicOff, zone;

    QGroupBox* guard1 = nullptr;  // indication and signalling
    Row zummer;                   // its unit is the value label
    Row extZummer;
    Row sirena;
    Row sirenaParts;
    SirenPartsGrid* sirenaPartsGrid = nullptr;
    Row sirenaRadio, caseMode, dropKts;

    QGroupBox* snmp = nullptr;
    Row trapEnable, community, managerAddress, managerPort, trapPeriod, agentPort;

    // Deletes the controls of an earlier build; the sheet owns them otherwise.
    void DeleteWidgets() {
        delete duty;
        delete guard2;
        delete guard1;
        delete snmp;
    }
};

}  // namespace zorvel::pages
