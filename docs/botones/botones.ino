// SPDX-License-Identifier: GPL-3.0-or-later
// Tavorin's external buttons on an Arduino Uno or Nano (README.md beside it).
//
// Two push buttons, each between a pin and GND (the pin's own pull-up keeps
// it HIGH until the button is pressed):
//   player 1's button: pin 2 and GND
//   player 2's button: pin 3 and GND
// Each press sends one byte over the USB serial port at 9600 baud: '1' for
// player 1, '2' for player 2. A button counts as pressed once it has read LOW
// for DEBOUNCE_MS without a change, so the contacts' bouncing sends one byte;
// holding it sends nothing more, releasing it sends nothing.

const uint8_t BUTTON_PINS[2] = {2, 3};
const char BUTTON_BYTES[2] = {'1', '2'};
const unsigned long DEBOUNCE_MS = 15;

uint8_t lastReading[2] = {HIGH, HIGH};  // what the pin read last time
uint8_t stableState[2] = {HIGH, HIGH};  // the debounced state
unsigned long changedAt[2] = {0, 0};    // when the reading last changed

void setup() {
  for (uint8_t i = 0; i < 2; ++i)
    pinMode(BUTTON_PINS[i], INPUT_PULLUP);
  pinMode(LED_BUILTIN, OUTPUT);
  Serial.begin(9600);
  // Any text the board sends at start-up is ignored by the clock.
  Serial.println(F("Tavorin: botones listos"));
}

void loop() {
  const unsigned long now = millis();
  for (uint8_t i = 0; i < 2; ++i) {
    const uint8_t reading = digitalRead(BUTTON_PINS[i]);
    if (reading != lastReading[i]) {
      lastReading[i] = reading;
      changedAt[i] = now;
    }
    if (reading != stableState[i] && now - changedAt[i] >= DEBOUNCE_MS) {
      stableState[i] = reading;
      if (reading == LOW) {          // pressed (the pull-up makes LOW pressed)
        Serial.write(BUTTON_BYTES[i]);
        digitalWrite(LED_BUILTIN, i == 0 ? HIGH : LOW);  // shows who pressed last
      }
    }
  }
}
